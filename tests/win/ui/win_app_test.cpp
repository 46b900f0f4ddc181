// The application object and AfxWinMain.
#include "TestScreen.h"

namespace {

using namespace uitest;

// Opens its window only when initResult is set, and counts the calls of ExitInstance. Its 42
// differs from TRUE and FALSE, so AfxWinMain returning 42 proves whose result it passed on.
class App : public CWinApp {
 public:
  bool initResult = false;
  int exits = 0;
  std::unique_ptr<CDialog> window;
  BOOL InitInstance() override {
    if (initResult) {
      window = std::make_unique<CDialog>(796);
      window->Create(796);
    }
    return initResult;
  }
  int ExitInstance() override {
    ++exits;
    return 42;
  }
};

class WinAppTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    AddDialog(PopupTemplate(796, "App", 100, 50, {}));
  }
};

TEST_F(WinAppTest, InitInstanceReturningFalseEndsWithExitInstancesResult) {
  App app;
  EXPECT_EQ(AfxGetApp(), &app);
  EXPECT_EQ(AfxWinMain(), 42);
  EXPECT_EQ(app.exits, 1);
}

TEST_F(WinAppTest, RunServesTheWindowsUntilTheLastIsGone) {
  App app;
  app.initResult = true;
  // Queued beforehand because AfxWinMain returns only after the run. InitInstance fills app.window
  // before the action reads it.
  Then([&] { app.window->DestroyWindow(); });
  EXPECT_EQ(AfxWinMain(), 42);
  EXPECT_EQ(app.exits, 1);
}

TEST_F(WinAppTest, TheApplicationObjectIsGoneWithItsDestruction) {
  { App app; }
  EXPECT_EQ(AfxGetApp(), nullptr);
}

}  // namespace

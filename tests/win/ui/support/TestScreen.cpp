/*
 * Lets dialogs run inside the test process with queued actions in place of a person. ScreenTest
 * installs a QueueDriver before a test, each wait for input takes one action from its queue, and
 * TearDown checks that neither actions nor windows remain before it empties the shared module. The
 * template builders fill that module, and LogDlg, WindowOf and Control let a test look at the
 * result.
 */
#include "TestScreen.h"

#include <cstdio>
#include <cstdlib>

const winlayer::ResourceModule& ModuleResources() { return uitest::TestModule(); }

namespace uitest {

winlayer::ResourceModule& TestModule() {
  // Built at the first call, so it is ready even for a caller that runs during static
  // initialization.
  static winlayer::ResourceModule module;
  return module;
}

void QueueDriver::WaitForInput() {
  if (!m_actions.empty()) {
    // The action leaves the queue before it runs: it may open a modal dialog that waits in turn,
    // and that wait must find the next action in front.
    auto action = std::move(m_actions.front());
    m_actions.pop_front();
    action();
    return;
  }
  ADD_FAILURE() << "the screen waits for input and none is queued";
  auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(winlayer::ActiveDialog()));
  if (!dialog) {
    std::fprintf(stderr, "test driver: nothing waits that could be ended\n");
    // Returning here would only let the caller wait again, with nothing left to end the wait.
    std::abort();
  }
  dialog->EndDialog(-2);
}

void ScreenTest::SetUp() {
  auto driver = std::make_unique<QueueDriver>();
  // The window layer takes ownership below; this borrowed pointer serves Then and Idle until
  // TearDown removes the driver.
  m_driver = driver.get();
  winlayer::SetDriver(std::move(driver));
}

void ScreenTest::TearDown() {
  // This has to come before SetDriver(nullptr), after which m_driver must not be used.
  EXPECT_TRUE(m_driver->Idle()) << "queued actions were left over";
  EXPECT_TRUE(winlayer::TopLevelWindows().empty()) << "windows were left on the screen";
  EXPECT_TRUE(winlayer::ModalStack().empty());
  winlayer::SetDriver(nullptr);
  // An empty module lets the next test use the same template ids again.
  TestModule() = winlayer::ResourceModule{};
}

std::vector<std::string> ScreenTest::TranscriptOf(const std::function<void()>& run) {
  ::testing::internal::CaptureStdout();
  run();
  const std::string out = ::testing::internal::GetCapturedStdout();
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Only text closed by a newline becomes a line: "a\n\nb" gives "a" and "", and the trailing "b"
  // is dropped.
  for (std::size_t nl = out.find('\n'); nl != std::string::npos; nl = out.find('\n', start)) {
    lines.push_back(out.substr(start, nl - start));
    start = nl + 1;
  }
  return lines;
}

winlayer::DialogTemplate& ScreenTest::AddDialog(winlayer::DialogTemplate t) {
  TestModule().dialogs.push_back(std::move(t));
  return TestModule().dialogs.back();
}

winlayer::DialogTemplate PopupTemplate(UINT id, std::string caption, int cx, int cy,
                                       std::vector<winlayer::ControlTemplate> controls) {
  return winlayer::DialogTemplate{id,
                                  0,
                                  0,
                                  cx,
                                  cy,
                                  WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                                  0,
                                  std::move(caption),
                                  "MS Sans Serif",
                                  8,
                                  std::move(controls)};
}

winlayer::ControlTemplate Button(int id, std::string text, int x, int y, DWORD style) {
  return {winlayer::ControlKind::Button, id, std::move(text), x, y, 50, 14, style};
}

winlayer::ControlTemplate Label(int id, std::string text, int x, int y) {
  return {winlayer::ControlKind::Static, id, std::move(text), x, y, 40, 8, SS_LEFT};
}

winlayer::ControlTemplate EditBox(int id, int x, int y, DWORD style) {
  return {winlayer::ControlKind::Edit, id, "", x, y, 60, 12, style};
}

winlayer::ControlTemplate DropDown(int id, int x, int y, DWORD style) {
  return {winlayer::ControlKind::ComboBox, id, "", x, y, 60, 60, style};
}

std::string NotificationName(UINT message, WORD code) {
  struct Name {
    WORD code;
    const char* name;
  };
  // BN_CLICKED shares its code 0 with commands from keys and menus.
  static constexpr Name kNames[] = {{BN_CLICKED, "BN_CLICKED"},        {CBN_SELCHANGE, "CBN_SELCHANGE"},
                                    {CBN_SETFOCUS, "CBN_SETFOCUS"},    {CBN_KILLFOCUS, "CBN_KILLFOCUS"},
                                    {CBN_DROPDOWN, "CBN_DROPDOWN"},    {CBN_CLOSEUP, "CBN_CLOSEUP"},
                                    {CBN_SELENDOK, "CBN_SELENDOK"},    {EN_SETFOCUS, "EN_SETFOCUS"},
                                    {EN_KILLFOCUS, "EN_KILLFOCUS"},    {EN_CHANGE, "EN_CHANGE"},
                                    {EN_UPDATE, "EN_UPDATE"}};
  // Whatever has no name here shows as its number, be it another message or a code missing from
  // the table. Combo box codes are small and edit codes start at 0x100, so no code matches two
  // entries.
  if (message != WM_COMMAND) return std::to_string(message);
  for (const Name& n : kNames)
    if (n.code == code) return n.name;
  return std::to_string(code);
}

LRESULT LogDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The low word is the control id and the high word the code: wParam 0x000103EE is logged as
  // "1006 CBN_SELCHANGE". Logging before the base class runs puts a command ahead of those its
  // handler causes.
  if (message == WM_COMMAND) log.push_back(std::to_string(LOWORD(wParam)) + " " + NotificationName(message, HIWORD(wParam)));
  return CDialog::WindowProc(message, wParam, lParam);
}

winlayer::Window& WindowOf(HWND hWnd) {
  winlayer::Window* w = winlayer::GetWindow(hWnd);
  if (!w) {
    ADD_FAILURE() << "no such window";
    // A reference must refer to a window, so there is nothing to return after the failure.
    std::abort();
  }
  return *w;
}

winlayer::Window& Control(const CWnd& dialog, int id) {
  CWnd* item = dialog.GetDlgItem(id);
  if (!item) {
    ADD_FAILURE() << "no control " << id;
    std::abort();
  }
  return WindowOf(item->m_hWnd);
}

}  // namespace uitest

// Modal dialogs: owners disabled while a dialog runs, the transcript of
// opening and ending, the focus given back, and loops that end when the
// dialog ends or its window goes.
#include "TestScreen.h"

namespace {

using namespace uitest;

constexpr UINT kMain = 710;
constexpr UINT kChild = 711;

// Notes what it sees of its owner while the dialog is opening, because by the time DoModal returns
// the window is gone and m_hWnd is null again. The defaults are the opposite of what the owner
// test expects, so a handler that never ran would fail it.
class ChildDlg : public CDialog {
 public:
  ChildDlg() : CDialog(kChild) {}
  HWND ownerSeen = nullptr;
  BOOL ownerEnabledSeen = TRUE;
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // The owner is read from the window layer's own record, while the next line goes through
    // GetParent; the two together show that the dialog has an owner and that it is already
    // disabled at this point.
    ownerSeen = winlayer::GetWindow(m_hWnd)->owner ? winlayer::GetWindow(m_hWnd)->owner->handle : nullptr;
    ownerEnabledSeen = GetParent() ? GetParent()->IsWindowEnabled() : TRUE;
    // The new title is set before the opening is logged, so the transcript line reads "Child,
    // renamed" and not the template's "Child".
    SetWindowText("Child, renamed");
    return TRUE;
  }
};

// The child is a member, not a local of the handler, so that the steps of a test can reach it
// while it runs and the test can still read what it recorded after both dialogs have ended.
class MainDlg : public CDialog {
 public:
  MainDlg() : CDialog(kMain) {}
  ChildDlg child;
  INT_PTR childResult = 0;
  // Runs a second modal loop inside the click handler: whoever clicked button 1007 gets control
  // back only after the child has ended.
  void OnOpenChild() { childResult = child.DoModal(); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MainDlg, CDialog)
  ON_BN_CLICKED(1007, OnOpenChild)
END_MESSAGE_MAP()

class ModalLoopTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    AddDialog(PopupTemplate(kMain, "Main", 200, 100,
                            {Button(1007, "&Open", 5, 5), Button(1008, "Other", 60, 5), Button(IDCANCEL, "&Close", 120, 5)}));
    AddDialog(PopupTemplate(kChild, "Child", 100, 50, {EditBox(1020, 5, 5), Button(IDOK, "OK", 5, 25)}));
  }
};

TEST_F(ModalLoopTest, AChildWithoutParentIsOwnedByTheActiveDialogWhichIsDisabledWhileItRuns) {
  MainDlg main;
  HWND mainWindow = nullptr;
  bool mainEnabledAfter = false;
  // Steps are taken in the order they are queued, one for a wait. The click here does not return
  // until the child has ended, so the next two steps run inside it, and mainEnabledAfter is read
  // after them.
  Then([&] {
    mainWindow = main.m_hWnd;
    EXPECT_EQ(winlayer::GetWindow(mainWindow)->owner, nullptr);
    winlayer::ClickButton(main.GetDlgItem(1007)->m_hWnd);
    mainEnabledAfter = main.IsWindowEnabled();
  });
  Then([] { winlayer::TypeText(winlayer::GetFocus(), "x"); });
  Then([] { winlayer::PressKey(VK_RETURN); });
  // By now the child has ended with IDOK through the Return key and the first step has returned,
  // so Escape reaches the main dialog and gives IDCANCEL.
  Then([&] { winlayer::PressKey(VK_ESCAPE); });
  const auto lines = TranscriptOf([&] { EXPECT_EQ(main.DoModal(), IDCANCEL); });
  EXPECT_EQ(main.child.ownerSeen, mainWindow);
  EXPECT_FALSE(main.child.ownerEnabledSeen);
  EXPECT_TRUE(mainEnabledAfter);
  EXPECT_EQ(main.childResult, IDOK);
  EXPECT_EQ(lines, (std::vector<std::string>{"dialog 710 \"Main\" opened", "dialog 711 \"Child, renamed\" opened",
                                             "dialog 711 ended IDOK", "dialog 710 ended IDCANCEL"}));
  EXPECT_EQ(main.m_hWnd, nullptr);
  EXPECT_EQ(main.child.m_hWnd, nullptr);
}

TEST_F(ModalLoopTest, TheFocusGoesBackToTheControlThatHadItWhenTheChildEnds) {
  MainDlg main;
  HWND button = nullptr;
  HWND focusAfter = nullptr;
  Then([&] {
    button = main.GetDlgItem(1007)->m_hWnd;
    winlayer::ClickButton(button);
    // The focus has to be read before EndDialog, while the main dialog and its button still exist.
    focusAfter = winlayer::GetFocus();
    main.EndDialog(5);
  });
  Then([] { winlayer::PressKey(VK_ESCAPE); });
  const auto lines = TranscriptOf([&] { EXPECT_EQ(main.DoModal(), 5); });
  EXPECT_EQ(main.childResult, IDCANCEL);
  // A result without a well-known name is written as its number, unlike IDOK and IDCANCEL in the
  // test above.
  EXPECT_EQ(lines.back(), "dialog 710 ended 5");
  EXPECT_EQ(focusAfter, button);
}

TEST_F(ModalLoopTest, TheFirstTabStopHasTheFocusWhenTheDialogOpens) {
  MainDlg main;
  Then([&] {
    EXPECT_EQ(winlayer::GetFocus(), main.GetDlgItem(1007)->m_hWnd);
    EXPECT_TRUE(main.IsWindowVisible());
    main.EndDialog(IDOK);
  });
  TranscriptOf([&] { main.DoModal(); });
}

// EndDialog inside OnInitDialog keeps its result, 7, for DoModal to return. The transcript then
// holds the ending alone, with no "opened" line before it.
TEST_F(ModalLoopTest, ADialogEndedInOnInitDialogNeverOpens) {
  class EndsAtOnce : public CDialog {
   public:
    EndsAtOnce() : CDialog(kChild) {}
    BOOL OnInitDialog() override {
      EndDialog(7);
      return TRUE;
    }
  } dlg;
  const auto lines = TranscriptOf([&] { EXPECT_EQ(dlg.DoModal(), 7); });
  EXPECT_EQ(lines, (std::vector<std::string>{"dialog 711 ended 7"}));
}

// A dialog made with Create has no modal loop, so ContinueModal is false for it from the start.
// For the modal one it turns false as soon as EndDialog is called, while the step that called it
// is still running.
TEST_F(ModalLoopTest, ContinueModalHoldsOnlyWhileTheModalLoopRuns) {
  MainDlg main;
  CDialog modeless(kChild);
  ASSERT_TRUE(modeless.Create(kChild));
  EXPECT_FALSE(modeless.ContinueModal());
  Then([&] {
    EXPECT_TRUE(main.ContinueModal());
    main.EndDialog(IDOK);
    EXPECT_FALSE(main.ContinueModal());
  });
  TranscriptOf([&] { main.DoModal(); });
  EXPECT_FALSE(main.ContinueModal());
  // No loop ends the modeless dialog, so the test destroys its window itself.
  modeless.DestroyWindow();
}

// Destroying the window without EndDialog leaves no result to return, so DoModal gives -1, and the
// ending is still logged with that value.
TEST_F(ModalLoopTest, TheLoopEndsWhenAHandlerDestroysTheDialog) {
  MainDlg main;
  Then([&] { main.DestroyWindow(); });
  const auto lines = TranscriptOf([&] { EXPECT_EQ(main.DoModal(), -1); });
  EXPECT_EQ(lines.back(), "dialog 710 ended -1");
}

TEST_F(ModalLoopTest, AMissingTemplateFailsWithMinusOne) {
  // SetUp registers templates 710 and 711, so 799 finds nothing. The capture must start before
  // DoModal, which writes the message compared below.
  CDialog dlg(799);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "ui: error: dialog 799 cannot run: no such template\n");
}

TEST_F(ModalLoopTest, ActiveDialogIsTheInnermostModalDialog) {
  MainDlg main;
  Then([&] {
    EXPECT_EQ(winlayer::ActiveDialog(), main.m_hWnd);
    // The second step runs inside this click, while the child is innermost, and ends it. The check
    // after the click therefore sees the main dialog active again.
    winlayer::ClickButton(main.GetDlgItem(1007)->m_hWnd);
    EXPECT_EQ(winlayer::ActiveDialog(), main.m_hWnd);
    main.EndDialog(IDOK);
  });
  Then([&] {
    EXPECT_EQ(winlayer::ActiveDialog(), main.child.m_hWnd);
    main.child.EndDialog(IDOK);
  });
  TranscriptOf([&] { main.DoModal(); });
  EXPECT_EQ(winlayer::ActiveDialog(), nullptr);
}

}  // namespace

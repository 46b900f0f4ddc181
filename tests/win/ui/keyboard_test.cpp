// The dialog keyboard: Enter and Escape as the innermost dialog around the
// focus applies them, and the caption's close box.
#include "TestScreen.h"

namespace {

using namespace uitest;

constexpr UINT kMain = 700;
constexpr UINT kPanel = 701;
constexpr UINT kPlain = 702;

class DialogKeysTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    AddDialog(PopupTemplate(kMain, "Keys", 200, 120,
                            {DropDown(1006, 5, 5), Button(1007, "&Add", 70, 5),
                             Button(1008, "&Modify", 125, 5, WS_TABSTOP | BS_DEFPUSHBUTTON),
                             Button(IDCANCEL, "&Close", 125, 25), EditBox(1020, 5, 25)}));
    AddDialog(winlayer::DialogTemplate{kPanel, 0, 50, 100, 50, WS_CHILD | WS_VISIBLE | WS_BORDER | DS_SETFONT, 0, "",
                                       "Verdana", 8, {EditBox(1100, 5, 5)}});
    AddDialog(PopupTemplate(kPlain, "Plain", 100, 60, {EditBox(1030, 5, 5)}));
  }
};

struct EnterCase {
  const char* name;
  int focusId;  // 0: the dialog itself
  bool disableDefault;
  const char* command;
};

TEST_F(DialogKeysTest, EnterPressesTheFocusedButtonElseTheEnabledDefaultElseSendsIdOk) {
  const EnterCase cases[] = {
      {"focused push button", 1007, false, "1007 BN_CLICKED"},
      {"focus on the combo box", 1006, false, "1008 BN_CLICKED"},
      {"focus on the edit box", 1020, false, "1008 BN_CLICKED"},
      {"focus on the dialog itself", 0, false, "1008 BN_CLICKED"},
      {"default button disabled", 1020, true, "1 BN_CLICKED"},
  };
  for (const EnterCase& c : cases) {
    LogDlg dlg(kMain);
    ASSERT_TRUE(dlg.Create(kMain));
    if (c.disableDefault) dlg.GetDlgItem(1008)->EnableWindow(FALSE);
    winlayer::SetFocus(c.focusId ? dlg.GetDlgItem(c.focusId)->m_hWnd : dlg.m_hWnd);
    dlg.log.clear();
    Then([] { winlayer::PressKey(VK_RETURN); });
    winlayer::RunModalLoop([&] { return !dlg.log.empty(); });
    EXPECT_EQ(dlg.log.front(), c.command) << c.name;
  }
}

TEST_F(DialogKeysTest, EscapeSendsIdCancelWhereverTheFocusIs) {
  for (int focusId : {1006, 1007, 1008, 1020}) {
    LogDlg dlg(kMain);
    ASSERT_TRUE(dlg.Create(kMain));
    winlayer::SetFocus(dlg.GetDlgItem(focusId)->m_hWnd);
    dlg.log.clear();
    winlayer::PressKey(VK_ESCAPE);
    ASSERT_FALSE(dlg.log.empty());
    EXPECT_EQ(dlg.log.front(), "2 BN_CLICKED") << focusId;
    EXPECT_TRUE(winlayer::DialogEnded(dlg));
  }
}

TEST_F(DialogKeysTest, EnterWithoutADefaultButtonEndsAModalDialogWithIdOk) {
  CDialog dlg(kPlain);
  Then([] { winlayer::PressKey(VK_RETURN); });
  const auto lines = TranscriptOf([&] { EXPECT_EQ(dlg.DoModal(), IDOK); });
  EXPECT_EQ(lines, (std::vector<std::string>{"dialog 702 \"Plain\" opened", "dialog 702 ended IDOK"}));
}

// A panel that stays whatever key it gets.
class StayingPanel : public LogDlg {
 public:
  StayingPanel() : LogDlg(kPanel) {}
  void OnOK() override {}
  void OnCancel() override {}
};

TEST_F(DialogKeysTest, TheInnermostDialogAroundTheFocusTakesTheKey) {
  LogDlg dlg(kMain);
  ASSERT_TRUE(dlg.Create(kMain));
  StayingPanel panel;
  ASSERT_TRUE(panel.Create(kPanel, &dlg));
  winlayer::SetFocus(panel.GetDlgItem(1100)->m_hWnd);
  dlg.log.clear();
  panel.log.clear();
  winlayer::PressKey(VK_RETURN);
  winlayer::PressKey(VK_ESCAPE);
  EXPECT_EQ(panel.log, (std::vector<std::string>{"1 BN_CLICKED", "2 BN_CLICKED"}));
  EXPECT_TRUE(dlg.log.empty());
}

TEST_F(DialogKeysTest, APanelThatEndsHidesAndHandsTheFocusToItsParent) {
  LogDlg dlg(kMain);
  ASSERT_TRUE(dlg.Create(kMain));
  CDialog panel(kPanel);
  ASSERT_TRUE(panel.Create(kPanel, &dlg));
  winlayer::SetFocus(panel.GetDlgItem(1100)->m_hWnd);
  winlayer::PressKey(VK_ESCAPE);
  EXPECT_TRUE(winlayer::DialogEnded(panel));
  EXPECT_FALSE(panel.IsWindowVisible());
  EXPECT_EQ(winlayer::GetFocus(), dlg.m_hWnd);
  EXPECT_FALSE(winlayer::DialogEnded(dlg));
}

TEST_F(DialogKeysTest, TheCloseBoxSendsIdCancelUnlessTheCancelButtonIsDisabled) {
  LogDlg dlg(kMain);
  ASSERT_TRUE(dlg.Create(kMain));
  dlg.log.clear();
  dlg.GetDlgItem(IDCANCEL)->EnableWindow(FALSE);
  winlayer::ClickCloseBox(dlg.m_hWnd);
  EXPECT_TRUE(dlg.log.empty());
  dlg.GetDlgItem(IDCANCEL)->EnableWindow(TRUE);
  winlayer::ClickCloseBox(dlg.m_hWnd);
  ASSERT_FALSE(dlg.log.empty());
  EXPECT_EQ(dlg.log.front(), "2 BN_CLICKED");
  EXPECT_TRUE(winlayer::DialogEnded(dlg));
}

}  // namespace

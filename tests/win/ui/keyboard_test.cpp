// The dialog keyboard: Enter, Escape, Tab and the mnemonics as the
// innermost dialog around the focus applies them, and the caption's close
// box.
#include "MessageBoxes.h"
#include "TestScreen.h"

namespace {

using namespace uitest;
using winlayer::kKeyAlt;
using winlayer::kKeyShift;

constexpr UINT kMain = 700;
constexpr UINT kPanel = 701;
constexpr UINT kPlain = 702;
constexpr UINT kTabs = 703;

class DialogKeysTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The order of the controls is the tab order. Button 1008 is the default although 1007 stands
    // before it, so a test can tell the default button from the first one.
    AddDialog(PopupTemplate(kMain, "Keys", 200, 120,
                            {DropDown(1006, 5, 5), Button(1007, "&Add", 70, 5),
                             Button(1008, "&Modify", 125, 5, WS_TABSTOP | BS_DEFPUSHBUTTON),
                             Button(IDCANCEL, "&Close", 125, 25), EditBox(1020, 5, 25)}));
    AddDialog(winlayer::DialogTemplate{kPanel, 0, 50, 100, 50, WS_CHILD | WS_VISIBLE | WS_BORDER | DS_SETFONT, 0, "",
                                       "Verdana", 8, {EditBox(1100, 5, 5)}});
    // No button at all, so this dialog has no default id and Enter falls to IDOK.
    AddDialog(PopupTemplate(kPlain, "Plain", 100, 60, {EditBox(1030, 5, 5)}));
    // The controls after 1042 are obstacles for Tab: 1043 is disabled, 1044 has no tab stop, and
    // 1045 is the next one that can take the focus. The label stands right before 1040 because its
    // mnemonic goes to the control that follows it.
    AddDialog(PopupTemplate(kTabs, "Tabs", 200, 120,
                            {Label(-1, "&Name:", 5, 5), EditBox(1040, 50, 5), DropDown(1041, 50, 20),
                             Button(1042, "&Go", 120, 5), Button(1043, "&Off", 120, 20, WS_TABSTOP | WS_DISABLED),
                             Button(1044, "&Plain", 120, 35, 0),
                             EditBox(1045, 5, 60, WS_TABSTOP | WS_BORDER | ES_MULTILINE)}));
  }

  // Focus names as the tests read them: the control id, or 0 for none.
  static int FocusId() {
    // With no focus there is no window to ask for an id, so the null check turns that into 0.
    const winlayer::Window* w = winlayer::GetWindow(winlayer::GetFocus());
    return w ? w->id : 0;
  }
};

struct KeyCase {
  const char* name;
  int focusId;
  // A virtual key code, not a character: 'G' stands for the G key whether or not Shift is down.
  UINT vk;
  UINT modifiers;
  int focusAfter;
  const char* command;  // the first command the dialog got, "" for none
};

TEST_F(DialogKeysTest, TabShiftTabAndMnemonicsAsTheDialogManagerGivesThem) {
  const KeyCase cases[] = {
      {"tab to the next tab stop", 1040, VK_TAB, 0, 1041, ""},
      {"tab skips the disabled button and the one without a tab stop", 1042, VK_TAB, 0, 1045, ""},
      {"shift+tab wraps back to the last tab stop", 1040, VK_TAB, kKeyShift, 1045, ""},
      {"tab from a control that is no tab stop", 1044, VK_TAB, 0, 1045, ""},
      {"alt and a button's letter presses it", 1040, 'G', kKeyAlt, 1042, "1042 BN_CLICKED"},
      {"alt and a label's letter focuses the control after it", 1042, 'N', kKeyAlt, 1040, ""},
      {"a disabled button's letter does nothing", 1040, 'O', kKeyAlt, 1040, ""},
      {"the letter alone on a button, which takes no characters", 1044, 'G', 0, 1042, "1042 BN_CLICKED"},
      {"the letter alone in an edit box is typed", 1040, 'G', 0, 1040, "1040 EN_UPDATE"},
      {"the letter alone in a drop-down list presses nothing", 1041, 'G', 0, 1041, ""},
  };
  for (const KeyCase& c : cases) {
    LogDlg dlg(kTabs);
    ASSERT_TRUE(dlg.Create(kTabs));
    // The focus is set before the log is cleared, so the notifications of this setup step are not
    // taken for results of the key.
    winlayer::SetFocus(dlg.GetDlgItem(c.focusId)->m_hWnd);
    dlg.log.clear();
    winlayer::PressKey(c.vk, c.modifiers);
    std::string first;
    // A key that moves the focus may log focus notifications ahead of the command, so these are
    // passed over. Only the first other entry counts: for G typed into 1040 that is EN_UPDATE, and
    // what follows it is not compared.
    for (const std::string& entry : dlg.log)
      if (entry.find("FOCUS") == std::string::npos) {
        first = entry;
        break;
      }
    EXPECT_EQ(first, c.command) << c.name;
    EXPECT_EQ(FocusId(), c.focusAfter) << c.name;
  }
}

// Tab and Shift+Tab both add a tab character here instead of moving the focus, so the text begins
// with two of them.
TEST_F(DialogKeysTest, AMultiLineEditBoxTakesTabAsItsOwnCharacter) {
  CDialog dlg(kTabs);
  ASSERT_TRUE(dlg.Create(kTabs));
  winlayer::SetFocus(dlg.GetDlgItem(1045)->m_hWnd);
  winlayer::PressKey(VK_TAB);
  winlayer::PressKey(VK_TAB, kKeyShift);
  winlayer::PressKey('G', kKeyShift);
  EXPECT_EQ(FocusId(), 1045);
  EXPECT_EQ(Control(dlg, 1045).text, "\t\tG");
  // Nor does Alt reach the dialog's mnemonics from there.
  winlayer::PressKey('G', kKeyAlt);
  // Had Alt+G been applied as a mnemonic, the focus would now be on button 1042, as in the table
  // above.
  EXPECT_EQ(FocusId(), 1045);
}

struct EnterCase {
  const char* name;
  int focusId;  // 0: the dialog itself
  // Disables 1008, the default button of the template.
  bool disableDefault;
  int setDefId;  // DM_SETDEFID before the key; 0 for none
  const char* command;  // "" for none
};

// In the first row 1007 has the focus while 1008 is the default, so the focused button wins. In
// the last row DM_SETDEFID has named 1007, and Enter in the edit box presses that instead of 1008.
TEST_F(DialogKeysTest, EnterPressesTheFocusedButtonElseTheDefaultIdWhenItIsEnabled) {
  const EnterCase cases[] = {
      {"focused push button", 1007, false, 0, "1007 BN_CLICKED"},
      {"focus on the combo box", 1006, false, 0, "1008 BN_CLICKED"},
      {"focus on the edit box", 1020, false, 0, "1008 BN_CLICKED"},
      {"focus on the dialog itself", 0, false, 0, "1008 BN_CLICKED"},
      // The dialog manager presses nothing rather than fall back on IDOK.
      {"default button disabled", 1020, true, 0, ""},
      {"focused push button, default disabled", 1007, true, 0, "1007 BN_CLICKED"},
      {"default id set by DM_SETDEFID", 1020, false, 1007, "1007 BN_CLICKED"},
  };
  for (const EnterCase& c : cases) {
    LogDlg dlg(kMain);
    ASSERT_TRUE(dlg.Create(kMain));
    if (c.disableDefault) dlg.GetDlgItem(1008)->EnableWindow(FALSE);
    if (c.setDefId) dlg.SendMessage(DM_SETDEFID, static_cast<WPARAM>(c.setDefId), 0);
    // An id of 0 puts the focus on the dialog window itself, not on none, which is a different
    // case with its own test below.
    winlayer::SetFocus(c.focusId ? dlg.GetDlgItem(c.focusId)->m_hWnd : dlg.m_hWnd);
    dlg.log.clear();
    winlayer::PressKey(VK_RETURN);
    // front() on an empty vector is undefined, so an empty log is read as "".
    EXPECT_EQ(dlg.log.empty() ? "" : dlg.log.front(), std::string(c.command)) << c.name;
    // Catches a key that presses a second button or moves the focus as well.
    EXPECT_LE(dlg.log.size(), 1u) << c.name;
  }
}

TEST_F(DialogKeysTest, DmGetDefIdNamesTheDefaultPushButtonOrNothing) {
  CDialog withDefault(kMain);
  ASSERT_TRUE(withDefault.Create(kMain));
  // The low word holds the id and the high word the flag DC_HASDEFID. Without a default button the
  // whole result is 0, so a caller must test the high word before it uses the id.
  EXPECT_EQ(withDefault.SendMessage(DM_GETDEFID), MAKELONG(1008, DC_HASDEFID));
  CDialog plain(kPlain);
  ASSERT_TRUE(plain.Create(kPlain));
  EXPECT_EQ(plain.SendMessage(DM_GETDEFID), 0);
}

TEST_F(DialogKeysTest, WithNothingFocusedKeysReachTheActiveWindowAsSystemKeysAndEndNothing) {
  class SystemKeys : public CDialog {
   public:
    SystemKeys() : CDialog(kMain) {}
    std::vector<std::string> keys;
    // Messages are noted before the base class handles them, then passed on unchanged. A
    // WM_KEYDOWN or WM_COMMAND entry would show that the key had been treated as dialog input.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
      if (message == WM_SYSKEYDOWN) keys.push_back("syskeydown " + std::to_string(wParam));
      if (message == WM_KEYDOWN) keys.push_back("keydown " + std::to_string(wParam));
      if (message == WM_COMMAND) keys.push_back("command " + std::to_string(LOWORD(wParam)));
      return CDialog::WindowProc(message, wParam, lParam);
    }
  } dlg;
  Then([&] {
    winlayer::SetFocus(nullptr);
    dlg.keys.clear();
    winlayer::PressKey(VK_ESCAPE);
    winlayer::PressKey(VK_RETURN);
    // Neither Escape nor Enter ends the dialog here, so the step must do it or DoModal would not
    // return.
    dlg.EndDialog(IDOK);
  });
  TranscriptOf([&] { dlg.DoModal(); });
  // 27 is VK_ESCAPE and 13 is VK_RETURN.
  EXPECT_EQ(dlg.keys, (std::vector<std::string>{"syskeydown 27", "syskeydown 13"}));
}

TEST_F(DialogKeysTest, AMessageBoxTakesTheFocusAndTheActiveDialogGivesItBack) {
  LogDlg dlg(kMain);
  std::vector<std::string> seen;
  // The two steps nest. This one runs inside DoModal and stops in ShowMessageBox until the step
  // queued after it answers the box. The log is copied before EndDialog, so focus changes from
  // closing the dialog stay out of it.
  Then([&] {
    winlayer::SetFocus(dlg.GetDlgItem(1006)->m_hWnd);
    dlg.log.clear();
    winlayer::script::ShowMessageBox(nullptr, "Sure?", "T", MB_OKCANCEL);
    seen = dlg.log;
    dlg.EndDialog(IDOK);
  });
  Then([&] {
    // While the box is open none of the dialog's windows has the focus, which is what the
    // CBN_KILLFOCUS entry reports.
    EXPECT_EQ(winlayer::GetFocus(), nullptr);
    winlayer::script::AnswerBox(*winlayer::script::InnermostBox(), IDOK);
  });
  TranscriptOf([&] { dlg.DoModal(); });
  EXPECT_EQ(seen, (std::vector<std::string>{"1006 CBN_KILLFOCUS", "1006 CBN_SETFOCUS"}));
}

TEST_F(DialogKeysTest, EscapeSendsIdCancelWhereverTheFocusIs) {
  // A new dialog for each control, because the Escape before has ended the last one. IDCANCEL is
  // 2, hence the "2 BN_CLICKED", and it arrives even when another button has the focus.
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

// With no default id, Enter sends IDOK although the dialog has no such button, and CDialog's own
// OnOK ends it. This differs from a default button that is disabled, where Enter does nothing.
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
  // CDialog's versions would end the panel at the first Enter or Escape, and the test goes on to
  // use it after both. The commands still reach the log.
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
  // The panel has no buttons, so Enter becomes IDOK (1) and Escape IDCANCEL (2), sent to the
  // panel. The outer dialog, which has a default button and a Cancel button of its own, gets
  // neither.
  EXPECT_EQ(panel.log, (std::vector<std::string>{"1 BN_CLICKED", "2 BN_CLICKED"}));
  EXPECT_TRUE(dlg.log.empty());
  // Tab stays among the panel's own tab stops, its one edit box; from the
  // dialog's last control it goes past the panel, which has no DS_CONTROL,
  // round to the first.
  winlayer::PressKey(VK_TAB);
  EXPECT_EQ(FocusId(), 1100);
  winlayer::SetFocus(dlg.GetDlgItem(1020)->m_hWnd);
  winlayer::PressKey(VK_TAB);
  // 1020 is the last control of the template and 1006 the first.
  EXPECT_EQ(FocusId(), 1006);
}

TEST_F(DialogKeysTest, APanelThatEndsHidesAndHandsTheFocusToItsParent) {
  LogDlg dlg(kMain);
  ASSERT_TRUE(dlg.Create(kMain));
  // A plain CDialog, so Escape runs the standard OnCancel and the panel ends, unlike StayingPanel.
  CDialog panel(kPanel);
  ASSERT_TRUE(panel.Create(kPanel, &dlg));
  winlayer::SetFocus(panel.GetDlgItem(1100)->m_hWnd);
  winlayer::PressKey(VK_ESCAPE);
  EXPECT_TRUE(winlayer::DialogEnded(panel));
  EXPECT_FALSE(panel.IsWindowVisible());
  // The focus goes to the parent dialog's own window, not to one of its controls, and the parent
  // itself stays open.
  EXPECT_EQ(winlayer::GetFocus(), dlg.m_hWnd);
  EXPECT_FALSE(winlayer::DialogEnded(dlg));
}

TEST_F(DialogKeysTest, TheCloseBoxSendsIdCancelUnlessTheCancelButtonIsDisabled) {
  LogDlg dlg(kMain);
  ASSERT_TRUE(dlg.Create(kMain));
  dlg.log.clear();
  // The close box follows the state of the Cancel button: disabled, the click logs nothing;
  // enabled again, the same click sends IDCANCEL and ends the dialog.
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

// Edit boxes: the limit holds for typing and not for text set from code,
// and typing tells the parent.
#include <string>

#include "TestScreen.h"

namespace {

using namespace uitest;

constexpr UINT kDlg = 750;

class EditTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    AddDialog(PopupTemplate(kDlg, "Edit", 100, 60,
                            {Button(1007, "b", 5, 40), EditBox(1020, 5, 5), EditBox(1021, 5, 20, WS_TABSTOP | ES_MULTILINE),
                             {winlayer::ControlKind::Edit, 1022, "", 40, 5, 50, 30, WS_TABSTOP | ES_MULTILINE},
                             {winlayer::ControlKind::Edit, 1023, "", 40, 40, 50, 12,
                              WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL}}));
  }
};

TEST_F(EditTest, TypingIsCutAtTheLimitAndSetWindowTextIsNot) {
  LogDlg dlg(kDlg);
  ASSERT_TRUE(dlg.Create(kDlg));
  auto* edit = static_cast<CEdit*>(dlg.GetDlgItem(1021));
  EXPECT_EQ(edit->GetLimitText(), 30000u);  // a new edit control's limit
  edit->LimitText(8);
  dlg.log.clear();

  winlayer::TypeText(edit->m_hWnd, "0123456789");
  CString text;
  edit->GetWindowText(text);
  EXPECT_EQ(text, "01234567");
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"1021 EN_SETFOCUS", "1021 EN_UPDATE",
                                               "1021 EN_CHANGE"}));

  // A key past the limit is refused; Backspace makes room again.
  edit->SendMessage(WM_CHAR, 'x');
  edit->GetWindowText(text);
  EXPECT_EQ(text, "01234567");
  edit->SendMessage(WM_CHAR, '\b');
  edit->SendMessage(WM_CHAR, 'x');
  edit->GetWindowText(text);
  EXPECT_EQ(text, "0123456x");

  const std::string longText(300, 'a');
  edit->SetWindowText(longText.c_str());
  EXPECT_EQ(edit->GetWindowTextLength(), 300);
  edit->LimitText(0);
  EXPECT_EQ(edit->GetLimitText(), 0x7FFFFFFEu);
}

TEST_F(EditTest, TextSetFromCodeIsReportedBySingleLineEditBoxesOnly) {
  LogDlg dlg(kDlg);
  ASSERT_TRUE(dlg.Create(kDlg));
  dlg.log.clear();
  dlg.GetDlgItem(1020)->SetWindowText("one");
  dlg.GetDlgItem(1021)->SetWindowText("two");
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"1020 EN_UPDATE", "1020 EN_CHANGE"}));
}

struct LinesCase {
  int id;
  int capacity;  // 0: no bound
  const char* text;
  bool taken;
};

// A multi-line box without ES_AUTOVSCROLL holds the lines its height shows
// (12 dialog units: one line of the 8-point font; 30: three), and refuses
// a text or a key that needs more.
TEST_F(EditTest, AMultiLineBoxThatDoesNotScrollRefusesLinesItCannotShow) {
  const LinesCase cases[] = {
      {1021, 1, "one", true},          {1021, 1, "one\r\ntwo", false},
      {1022, 3, "a\r\nb\r\nc", true}, {1022, 3, "a\r\nb\r\nc\r\nd", false},
      {1023, 0, "a\r\nb\r\nc\r\nd", true},
  };
  for (const LinesCase& c : cases) {
    CDialog dlg(kDlg);
    ASSERT_TRUE(dlg.Create(kDlg));
    const HWND edit = dlg.GetDlgItem(c.id)->m_hWnd;
    EXPECT_EQ(winlayer::EditLineCapacity(edit), c.capacity) << c.id;
    dlg.GetDlgItem(c.id)->SetWindowText("old");
    winlayer::TypeText(edit, c.text);
    EXPECT_EQ(Control(dlg, c.id).text, c.taken ? c.text : "old") << c.id << " " << c.text;
  }
  CDialog dlg(kDlg);
  ASSERT_TRUE(dlg.Create(kDlg));
  dlg.GetDlgItem(1021)->SetWindowText("one");
  dlg.GetDlgItem(1021)->SendMessage(WM_CHAR, '\t');
  EXPECT_EQ(Control(dlg, 1021).text, "one\t");
}

TEST_F(EditTest, GetWindowTextCutsToTheBufferAndTerminates) {
  CDialog dlg(kDlg);
  ASSERT_TRUE(dlg.Create(kDlg));
  dlg.GetDlgItem(1020)->SetWindowText("abcdef");
  char buffer[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(dlg.GetDlgItem(1020)->GetWindowText(buffer, 4), 3);
  EXPECT_STREQ(buffer, "abc");
}

}  // namespace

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
                            {Button(1007, "b", 5, 40), EditBox(1020, 5, 5), EditBox(1021, 5, 20, WS_TABSTOP | ES_MULTILINE)}));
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

TEST_F(EditTest, GetWindowTextCutsToTheBufferAndTerminates) {
  CDialog dlg(kDlg);
  ASSERT_TRUE(dlg.Create(kDlg));
  dlg.GetDlgItem(1020)->SetWindowText("abcdef");
  char buffer[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(dlg.GetDlgItem(1020)->GetWindowText(buffer, 4), 3);
  EXPECT_STREQ(buffer, "abc");
}

}  // namespace

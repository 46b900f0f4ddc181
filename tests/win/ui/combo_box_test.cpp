// Drop-down lists: order of items, selection rules, lookups, and the
// notifications of a choice with the mouse.
#include <string>

#include "TestScreen.h"

namespace {

using namespace uitest;

constexpr UINT kDlg = 760;

// Gives each test a dialog with a button, a plain list 1006 and a sorted list 1009. The button
// comes first because the mouse test needs 1006 to start without the focus.
class ComboBoxTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    AddDialog(PopupTemplate(kDlg, "Combo", 100, 60,
                            {Button(1007, "b", 5, 40), DropDown(1006, 5, 5),
                             DropDown(1009, 5, 20, WS_TABSTOP | CBS_DROPDOWNLIST | CBS_SORT)}));
  }
};

// Reads the list from the window's own record, so the checks do not depend on the CComboBox
// getters.
std::vector<std::string> Items(const CWnd& combo) { return WindowOf(combo.m_hWnd).items; }

TEST_F(ComboBoxTest, ItemsStayInTheOrderAddedUnlessSorted) {
  CDialog dlg(kDlg);
  ASSERT_TRUE(dlg.Create(kDlg));
  auto* plain = static_cast<CComboBox*>(dlg.GetDlgItem(1006));
  auto* sorted = static_cast<CComboBox*>(dlg.GetDlgItem(1009));
  for (const char* item : {"--Select--", "b", "A", "c"}) {
    plain->AddString(item);
    sorted->AddString(item);
  }
  EXPECT_EQ(Items(*plain), (std::vector<std::string>{"--Select--", "b", "A", "c"}));
  // CBS_SORT ignores case, which puts "A" before "b" although it was added later; "--Select--"
  // sorts ahead of the letters.
  EXPECT_EQ(Items(*sorted), (std::vector<std::string>{"--Select--", "A", "b", "c"}));
  EXPECT_EQ(plain->InsertString(1, "x"), 1);
  // Index -1 appends. After "x" the list holds five items, so "end" lands at 5. Index 9 lies past
  // the end and adds nothing, which leaves 4 + 2 = 6 items.
  EXPECT_EQ(plain->InsertString(-1, "end"), 5);
  EXPECT_EQ(plain->InsertString(9, "far"), CB_ERR);
  EXPECT_EQ(plain->GetCount(), 6);
}

TEST_F(ComboBoxTest, SelectionRules) {
  CDialog dlg(kDlg);
  ASSERT_TRUE(dlg.Create(kDlg));
  auto* combo = static_cast<CComboBox*>(dlg.GetDlgItem(1006));
  for (const char* item : {"zero", "one", "two", "three"}) combo->AddString(item);
  // Adding items selects none of them.
  EXPECT_EQ(combo->GetCurSel(), CB_ERR);

  EXPECT_EQ(combo->SetCurSel(2), 2);
  CString text;
  combo->GetWindowText(text);
  EXPECT_EQ(text, "two");
  // An index out of range clears the selection.
  EXPECT_EQ(combo->SetCurSel(4), CB_ERR);
  // Four items have indexes 0 to 3, so 4 is the first value out of range. CB_ERR is then both the
  // answer and the new state.
  EXPECT_EQ(combo->GetCurSel(), CB_ERR);
  EXPECT_EQ(combo->GetWindowTextLength(), 0);

  // Deleting an item before the selection keeps the selected item; deleting
  // the selected one leaves no selection.
  combo->SetCurSel(2);
  // DeleteString returns how many items are left. With "zero" gone, the selected "two" moves from
  // index 2 to 1.
  EXPECT_EQ(combo->DeleteString(0), 3);
  EXPECT_EQ(combo->GetCurSel(), 1);
  EXPECT_EQ(combo->DeleteString(1), 2);
  EXPECT_EQ(combo->GetCurSel(), CB_ERR);
  EXPECT_EQ(combo->DeleteString(7), CB_ERR);
  combo->ResetContent();
  EXPECT_EQ(combo->GetCount(), 0);
}

TEST_F(ComboBoxTest, LookupsAndItemTexts) {
  CDialog dlg(kDlg);
  ASSERT_TRUE(dlg.Create(kDlg));
  auto* combo = static_cast<CComboBox*>(dlg.GetDlgItem(1006));
  for (const char* item : {"Part", "assembly", "PART", "Drawing"}) combo->AddString(item);
  EXPECT_EQ(combo->FindStringExact(-1, "part"), 0);  // case does not count
  // The search begins after the given index: from 0 it passes "assembly" at 1 and finds "PART" at
  // 2.
  EXPECT_EQ(combo->FindStringExact(0, "part"), 2);
  EXPECT_EQ(combo->FindStringExact(2, "part"), 0);   // round to the top
  // The whole text must match; a prefix of "Part" is not enough.
  EXPECT_EQ(combo->FindStringExact(-1, "Par"), CB_ERR);
  CString text;
  combo->GetLBText(3, text);
  EXPECT_EQ(text, "Drawing");
  EXPECT_EQ(combo->GetLBTextLen(1), 8);
  EXPECT_EQ(combo->GetLBTextLen(4), CB_ERR);
  // The string still holds "Drawing" from before, so the empty result shows that a bad index
  // clears it.
  combo->GetLBText(9, text);
  EXPECT_EQ(text, "");
}

// Refills its list whenever combo box 1006 gets the focus, so the items exist only once the focus
// notification has been handled.
class FillOnFocus : public LogDlg {
 public:
  FillOnFocus() : LogDlg(kDlg) {}
  void OnFocus() {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(1006));
    combo->ResetContent();
    for (const char* item : {"--Select--", "A", "B"}) combo->AddString(item);
    // Selecting from code sends no CBN_SELCHANGE; the log below has just the one from the user's
    // choice.
    combo->SetCurSel(0);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FillOnFocus, LogDlg)
  ON_CBN_SETFOCUS(1006, OnFocus)
END_MESSAGE_MAP()

TEST_F(ComboBoxTest, ChoosingWithTheMouseFocusesThenReportsInWindowsOrder) {
  FillOnFocus dlg;
  ASSERT_TRUE(dlg.Create(kDlg));
  // Drops what creating the dialog has logged.
  dlg.log.clear();
  const HWND combo = dlg.GetDlgItem(1006)->m_hWnd;
  winlayer::DropDownCombo(combo);
  EXPECT_EQ(WindowOf(combo).items.size(), 3u);  // filled by the focus handler
  winlayer::PickComboItem(combo, 2);
  // CBN_SELCHANGE comes last, after the list has closed, so a handler for it runs with the list
  // already shut.
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"1006 CBN_SETFOCUS", "1006 CBN_DROPDOWN", "1006 CBN_SELENDOK",
                                               "1006 CBN_CLOSEUP", "1006 CBN_SELCHANGE"}));
  EXPECT_EQ(static_cast<CComboBox*>(dlg.GetDlgItem(1006))->GetCurSel(), 2);
  // A second choice while it has the focus does not focus it again.
  dlg.log.clear();
  winlayer::DropDownCombo(combo);
  EXPECT_EQ(dlg.log.front(), "1006 CBN_DROPDOWN");
}

}  // namespace

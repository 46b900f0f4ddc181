// Reading the row controls: the selected text of a choice row and the
// record's selectedIndex it sets, and slots without a control.
#include "dialog/RowText.h"
#include "row_fixture.h"

namespace {

using RowTextTest = RowFixture;

TEST_F(RowTextTest, TheSelectedTextIndexesTheLastAllowedValueEqualToItInAnyCase) {
  PredefParam& param = ChoiceRow("FINISH", {" Gloss ", "MATTE", "matte", "Satin"}, 1);
  EXPECT_EQ(RowSelectedText(param, 0).str(), "MATTE");
  EXPECT_EQ(param.selectedIndex, 2);
  // The text stays as listed, blanks included.
  g_comboCtrls[0]->SetCurSel(0);
  EXPECT_EQ(RowSelectedText(param, 0).str(), " Gloss ");
  EXPECT_EQ(param.selectedIndex, 0);
}

TEST_F(RowTextTest, NoSelectedEntryYieldsTheEmptyTextAndKeepsTheIndex) {
  PredefParam& empty = ChoiceRow("FINISH", {}, 0);
  empty.selectedIndex = 3;
  EXPECT_EQ(RowSelectedText(empty, 0).str(), "");
  EXPECT_EQ(empty.selectedIndex, 3);

  PredefParam& unselected = ChoiceRow("COLOR", {"RED", "BLUE"}, -1);
  unselected.selectedIndex = 1;
  EXPECT_EQ(RowSelectedText(unselected, 1).str(), "");
  EXPECT_EQ(unselected.selectedIndex, 1);
}

TEST_F(RowTextTest, SlotsWithoutAControlReadAsEmpty) {
  PredefParam& param = Row("PART_NO", 10, 'N', "  A-1 ");
  EXPECT_EQ(RowEditText(0).str(), "  A-1 ");
  EXPECT_EQ(TrimmedRowEditText(0).str(), "A-1");
  EXPECT_TRUE(HasRowControl(param, 0));
  DropEdit(0);
  EXPECT_FALSE(HasRowControl(param, 0));
  EXPECT_EQ(RowEditText(0).str(), "");
  for (int slot : {-1, kRowSlots, kRowSlots + 5}) {
    EXPECT_EQ(RowEdit(slot), nullptr);
    EXPECT_EQ(RowCombo(slot), nullptr);
    EXPECT_EQ(RowSelectedText(param, slot).str(), "");
  }
}

}  // namespace

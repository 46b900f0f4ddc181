// ApplyZelmValues on the records alone: no panel is built, so every row slot
// is empty and only the records change.
#include "dialog/ApplyZelmValues.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Row {
  const char* name;
  const char* value;
  std::vector<std::string> choices;  // none: an edit parameter
};

class ApplyZelmValuesTest : public ::testing::Test {
 protected:
  // Both globals outlive a test, and the count would otherwise describe a list that ended with
  // Apply.
  void TearDown() override {
    g_nZelmEntries = 0;
    g_pTables.reset();
  }

  // Links one record per row, in order, each owned by the one before it. With no rows a single
  // default record remains under a count of 0.
  void Tables(const std::vector<Row>& rows) {
    tables_.predefParams = std::make_unique<PredefParam>();
    PredefParam* last = nullptr;
    for (const Row& row : rows) {
      PredefParam* param = last ? (last->next = std::make_unique<PredefParam>()).get() : tables_.predefParams.get();
      param->name = row.name;
      param->value = row.value;
      param->present = true;
      param->hasChoices = !row.choices.empty();
      param->allowedValues = row.choices;
      param->allowedCount = static_cast<int>(row.choices.size());
      last = param;
    }
    tables_.predefCount = static_cast<int>(rows.size());
  }

  // The first entry is a local that owns the rest, so the list is gone on return and results are
  // read from tables_.
  void Apply(const std::vector<std::pair<const char*, const char*>>& pairs) {
    ZelmEntry first;
    ZelmEntry* last = nullptr;
    for (const auto& [name, value] : pairs) {
      ZelmEntry* entry = last ? (last->next = std::make_unique<ZelmEntry>()).get() : &first;
      entry->name = name;
      entry->value = value;
      last = entry;
    }
    g_nZelmEntries = static_cast<int>(pairs.size());
    ApplyZelmValues(&first, &tables_);
  }

  // Counts from 0 and does not check for the end: position must be below the number of rows given
  // to Tables.
  const PredefParam& At(int position) const {
    const PredefParam* param = tables_.predefParams.get();
    for (int i = 0; i < position; ++i) param = param->next.get();
    return *param;
  }

  ParamTables tables_;
};

// Names match whatever their case, and a pair whose name no record has changes nothing.
TEST_F(ApplyZelmValuesTest, AnEditParameterTakesTheValueOnlyInTheFirstRecordOfItsName) {
  Tables({{"DESIGNER", "old", {}}, {"DESIGNER", "second", {}}, {"CHECKER", "keep", {}}});
  Apply({{"designer", "Ann Lee"}, {"UNKNOWN", "x"}});
  EXPECT_EQ(At(0).value, "Ann Lee");
  EXPECT_EQ(At(1).value, "second");
  EXPECT_EQ(At(2).value, "keep");
}

TEST_F(ApplyZelmValuesTest, EveryChoiceParameterOfTheNameSelectsTheFirstEqualValue) {
  Tables({{"FINISH", "matte", {"MATTE", "Gloss", "GLOSS"}},
          {"FINISH", "matte", {"gloss", "MATTE"}},
          {"FINISH", "x", {}}});
  Apply({{"finish", "GLOSS"}});
  // "Gloss" at index 1 equals "GLOSS" when case is ignored, so it wins over the exact spelling at
  // index 2.
  EXPECT_EQ(At(0).selectedIndex, 1);
  EXPECT_EQ(At(1).selectedIndex, 0);
  // A choice parameter keeps its own value; the edit one after them is
  // matched too, as no edit parameter of the name came before.
  EXPECT_EQ(At(0).value, "matte");
  EXPECT_EQ(At(2).value, "GLOSS");
}

TEST_F(ApplyZelmValuesTest, AValueThatNoAllowedValueEqualsKeepsTheSelection) {
  Tables({{"FINISH", "gloss", {"MATTE", "GLOSS"}}});
  // Starting from 1 makes a fallback to the first choice visible.
  tables_.predefParams->selectedIndex = 1;
  Apply({{"FINISH", "SATIN"}});
  EXPECT_EQ(At(0).selectedIndex, 1);
}

// An empty value is applied like any other, not taken as "leave unchanged".
TEST_F(ApplyZelmValuesTest, AnEmptyValueEmptiesTheParameter) {
  Tables({{"NOTE", "something", {}}});
  Apply({{"NOTE", ""}});
  EXPECT_EQ(At(0).value, "");
}

}  // namespace

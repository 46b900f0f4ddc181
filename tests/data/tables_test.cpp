/*
 * Checks how a model's parameters and the choice lists are merged into the predefined parameters,
 * first on lists built by hand, then through LoadTables in a scripted host session. The hand-built
 * lists are chains of records with a separate count, and MergeModelParams and AttachChoiceLists
 * change the predefined records in place. In the session tests each pick has to call ReadConfig
 * before LoadTables, since the configuration names the tables to read. The results stay in
 * g_pTables and g_pMaterials until FreeTables resets both.
 */
#include <gtest/gtest.h>

#include "data/Tables.h"

#include "DataTestSupport.h"
#include "HostSessionSupport.h"
#include "data/Config.h"
#include "data/ParTable.h"

namespace {

// Builds a list in order, one record per item, each filled by fill; gives
// the count.
template <typename Node, typename Item, typename Fill>
int BuildList(Node& first, const std::vector<Item>& items, Fill fill) {
  // The first record belongs to the caller and each later one is owned by the next pointer of the
  // record before it. For no items the caller's record stays untouched and the count is 0, so only
  // the count tells an empty list from a list of one.
  Node* node = &first;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) {
      node->next = std::make_unique<Node>();
      node = node->next.get();
    }
    fill(*node, items[i]);
  }
  return static_cast<int>(items.size());
}

using NameValue = std::pair<std::string, std::string>;

// Marks each parameter as found only in the model, the state in which CollectModelParams delivers
// it; MergeModelParams clears the mark where a row matches.
int Models(ModelParam& first, const std::vector<NameValue>& items) {
  return BuildList(first, items, [](ModelParam& p, const NameValue& item) {
    p.name = item.first;
    p.value = item.second;
    p.modelOnly = true;
  });
}

// Gives each row a single empty allowed value, as ReadParTable does, so a test can see whether a
// choice list replaced it.
int Predefs(PredefParam& first, const std::vector<NameValue>& items) {
  return BuildList(first, items, [](PredefParam& p, const NameValue& item) {
    p.name = item.first;
    p.value = item.second;
    p.allowedValues.assign(1, std::string());
  });
}

using NamedValues = std::pair<std::string, std::vector<std::string>>;

// The count is stored beside the values and has to agree with them.
int Choices(ChoiceList& first, const std::vector<NamedValues>& items) {
  return BuildList(first, items, [](ChoiceList& list, const NamedValues& item) {
    list.name = item.first;
    list.values = item.second;
    list.valueCount = static_cast<int>(item.second.size());
  });
}

std::vector<bool> ModelOnlyFlags(const ModelParam& first, int count) {
  std::vector<bool> flags;
  for (const ModelParam* model : ListRecords(first, count)) flags.push_back(model->modelOnly);
  return flags;
}

// Both part_no rows match PART_NO, the first model parameter of that name, and take 4711. The
// model's second part_no is never taken, so it stays marked as found only in the model, like
// OWNER. The row MISSING has no match and keeps its default.
TEST(MergeModelParamsTest, PredefinedParametersTakeTheModelsValues) {
  ModelParam models;
  const int modelCount = Models(models, {{"PART_NO", "4711"}, {"OWNER", "me"}, {"part_no", "dup"}});
  PredefParam predefs;
  const int predefCount = Predefs(predefs, {{"part_no", "-??\?-"}, {"MISSING", "def"}, {"Part_No", ""}});
  MergeModelParams(models, modelCount, predefs, predefCount);

  const auto p = ListRecords(predefs, predefCount);
  EXPECT_TRUE(p[0]->present);
  EXPECT_FALSE(p[0]->notInModel);
  EXPECT_EQ(p[0]->value, "4711");
  EXPECT_FALSE(p[1]->present);
  EXPECT_TRUE(p[1]->notInModel);
  EXPECT_EQ(p[1]->value, "def");
  EXPECT_EQ(p[2]->value, "4711");  // duplicate rows take the same, first, model parameter
  EXPECT_EQ(ModelOnlyFlags(models, modelCount), (std::vector<bool>{false, true, true}));
}

TEST(MergeModelParamsTest, NoModelParametersLeaveEveryRowMissing) {
  // One default record exists, but the count of 0 passed below keeps it out of the merge.
  ModelParam models;
  PredefParam predefs;
  const int predefCount = Predefs(predefs, {{"A", "x"}});
  MergeModelParams(models, 0, predefs, predefCount);
  EXPECT_FALSE(predefs.present);
  EXPECT_TRUE(predefs.notInModel);
  EXPECT_EQ(predefs.value, "x");
}

struct SelectCase {
  const char* value;
  int selectedIndex;
};

class AttachChoiceListsTest : public ::testing::TestWithParam<SelectCase> {};

// The selected index is that of the last allowed value equal to the value,
// without regard to case, and 0 when none is.
TEST_P(AttachChoiceListsTest, SelectsTheLastEqualValue) {
  PredefParam predefs;
  const int predefCount = Predefs(predefs, {{"MATERIAL", GetParam().value}, {"OTHER", ""}});
  ChoiceList lists;
  // Two lists fit the row MATERIAL when case is ignored; the earlier one is taken and "second
  // list" must not show up. The row OTHER has no list.
  const int listCount = Choices(lists, {{"unused", {"q"}},
                                        {"material", {"Steel", "Alu", "brass", "ALU"}},
                                        {"MATERIAL", {"second list"}}});
  AttachChoiceLists(predefs, predefCount, lists, listCount);

  EXPECT_TRUE(predefs.hasChoices);
  EXPECT_EQ(predefs.allowedCount, 4);
  EXPECT_EQ(predefs.allowedValues, (std::vector<std::string>{"Steel", "Alu", "brass", "ALU"}));
  EXPECT_EQ(predefs.selectedIndex, GetParam().selectedIndex);
  // Choosing an index does not rewrite the value: BRASS selects "brass" but keeps its capitals.
  EXPECT_EQ(predefs.value, GetParam().value);
  const PredefParam& other = *predefs.next;
  EXPECT_FALSE(other.hasChoices);
  EXPECT_EQ(other.allowedCount, 0);
}

// "alu" equals both Alu at 1 and ALU at 3, and the later one wins. "steel" is a real match at 0,
// while the placeholder and the empty value get 0 because nothing matches, so index 0 alone does
// not prove a match.
INSTANTIATE_TEST_SUITE_P(Values, AttachChoiceListsTest,
                         ::testing::Values(SelectCase{"BRASS", 2}, SelectCase{"alu", 3}, SelectCase{"steel", 0},
                                           SelectCase{"-??\?-", 0}, SelectCase{"", 0}));

TEST(AttachChoiceListsTest, ListWithoutValuesGivesNoChoices) {
  PredefParam predefs;
  ChoiceList lists;
  // The two builders run as arguments, in an order the language leaves open. That is harmless
  // because they fill separate lists and both finish before the call begins.
  AttachChoiceLists(predefs, Predefs(predefs, {{"A", "x"}}), lists, Choices(lists, {{"A", {}}}));
  // A matching list sets hasChoices even when it is empty, so code that goes by this flag has to
  // look at allowedCount before it uses a value.
  EXPECT_TRUE(predefs.hasChoices);
  EXPECT_EQ(predefs.allowedCount, 0);
  EXPECT_EQ(predefs.selectedIndex, 0);
}

// One expectation serves both merges: the list name is used once for a model parameter and once
// for a choice list, each looked up by the same row name.
struct NameCase {
  const char* name;
  std::string rowName;
  std::string listName;
  bool matches;
};

class NameMatchTest : public ::testing::TestWithParam<NameCase> {};

// Only the ASCII letters have a case; every other byte, blanks included,
// must be equal.
TEST_P(NameMatchTest, BothMergesMatchNamesAlike) {
  PredefParam predefs;
  const int predefCount = Predefs(predefs, {{GetParam().rowName, ""}});
  ModelParam models;
  MergeModelParams(models, Models(models, {{GetParam().listName, "v"}}), predefs, predefCount);
  ChoiceList lists;
  AttachChoiceLists(predefs, predefCount, lists, Choices(lists, {{GetParam().listName, {"v"}}}));
  EXPECT_EQ(predefs.present, GetParam().matches);
  // The model parameter's mark is the opposite of a match: it is cleared only when a row has taken
  // the parameter.
  EXPECT_EQ(models.modelOnly, !GetParam().matches);
  EXPECT_EQ(predefs.hasChoices, GetParam().matches);
}

// The bytes C4 and E4 differ by hex 20, just as "[" and "{" do and as an ASCII capital does from
// its small letter. These cases fail if a comparison folds case by that bit alone without checking
// that the byte is an ASCII letter.
INSTANTIATE_TEST_SUITE_P(
    Names, NameMatchTest,
    ::testing::Values(NameCase{"MixedCase", "Part_No", "pART_nO", true}, NameCase{"Same", "A1_x", "A1_x", true},
                      NameCase{"Empty", "", "", true}, NameCase{"TrailingBlank", "FINISH", "FINISH ", false},
                      NameCase{"LeadingBlank", "FINISH", " FINISH", false},
                      NameCase{"CodePageLetter", "M\xC4SS", "m\xE4ss", false},
                      NameCase{"CodePageSame", "M\xC4SS", "m\xC4ss", true},
                      NameCase{"NotALetter", "A[", "A{", false}, NameCase{"Prefix", "PART", "PART_NO", false}),
    CaseName());

// Of several records whose names differ only in case, the first in list
// order is taken, whatever the case of the row that looks it up.
TEST(NameMatchTest, FirstOfEqualNamesWins) {
  PredefParam predefs;
  const int predefCount = Predefs(predefs, {{"finish", ""}, {"FINISH", ""}, {"Finish", ""}});
  ModelParam models;
  // The rows come in another order than the model's parameters, and each row has an exact partner
  // here, yet all three take "upper" since list order goes before exact spelling.
  const int modelCount = Models(models, {{"FINISH", "upper"}, {"finish", "lower"}, {"Finish", "mixed"}});
  MergeModelParams(models, modelCount, predefs, predefCount);
  ChoiceList lists;
  AttachChoiceLists(predefs, predefCount, lists,
                    Choices(lists, {{"Finish", {"first"}}, {"finish", {"second"}}, {"FINISH", {"third"}}}));
  for (const PredefParam* p : ListRecords(predefs, predefCount)) {
    EXPECT_EQ(p->value, "upper") << p->name;
    EXPECT_EQ(p->allowedValues, std::vector<std::string>{"first"}) << p->name;
  }
  EXPECT_EQ(ModelOnlyFlags(models, modelCount), (std::vector<bool>{false, true, true}));
}

// Records past the count are not part of the list and are never matched.
TEST(NameMatchTest, RecordsPastTheCountAreNotMatched) {
  PredefParam predefs;
  const int predefCount = Predefs(predefs, {{"A", ""}, {"B", ""}});
  ModelParam models;
  // The count of 2 that Models returns is dropped on purpose: the merge below is told 1, so the
  // record A, which would match the first row, lies past the end.
  Models(models, {{"X", "x"}, {"A", "a"}});
  MergeModelParams(models, 1, predefs, predefCount);
  ChoiceList lists;
  Choices(lists, {{"Y", {"y"}}, {"B", {"b"}}});
  // The same for the choice lists: B is built but lies past the count of 1.
  AttachChoiceLists(predefs, predefCount, lists, 1);
  EXPECT_FALSE(predefs.present);
  EXPECT_FALSE(predefs.next->hasChoices);
  EXPECT_TRUE(models.next->modelOnly);
}

// A press of the button: the configuration and every table for the model
// that the session has open.
class LoadTablesTest : public HostSessionTest {
 protected:
  void SetUp() override {
    HostSessionTest::SetUp();
    winlayer::SetClockForTesting(LocalNoon(2004, 4, 27));
    setenv("QUORVEL_INI", dir_.c_str(), 1);
    // A value in the configuration ends at the first blank or tab, so the test folder's path must
    // contain neither. The assembly and drawing tables are named here but not written.
    Write("Quorvel.ini", "part_param " + Path("part_par_table") + "\nassy_param " + Path("assy_par_table") +
                             "\ndraw_param " + Path("draw_par_table") + "\nparam_Table " + Path("param_table") +
                             "\nzelm_table " + Path("zelm_table") + "\n");
    // Each row serves a purpose in the merge test: part_no and MATERIAL differ in case from their
    // partners, MISSING is in no model, FINISH has a choice list but is no string in the model,
    // and SYS_VER has a default of its own.
    Write("part_par_table", "part_no 20 Y\nMATERIAL 20 N\nMISSING 10 Y\nFINISH 10 N\nSYS_VER 10 N\n");
    Write("param_table", "*param*material\nSTEEL\nAlu\n*param*FINISH\nmatt\n*param*UNUSED\nx\n");
    Write("zelm_table", "PART_NO\nOWNER\n");
  }
  void TearDown() override {
    // A test may have released the tables already, so FreeTables also has to work when there is
    // nothing to release.
    FreeTables();
    unsetenv("QUORVEL_INI");
    winlayer::SetClockForTesting(0);
    HostSessionTest::TearDown();
  }

  // Opens the model and picks QUORVEL; the pick reads the configuration,
  // then runs the action.
  void Press(const std::string& menu, const std::string& model, std::function<void()> action) {
    RunSession("open " + Write("model", model) + "\npick " + menu + " QUORVEL\nend\n", [&action] {
      // A failed ASSERT leaves only this callback: the action is then skipped, while the session
      // and the checks after Press still run.
      ASSERT_TRUE(ReadConfig());
      action();
    });
  }
};

TEST_F(LoadTablesTest, MergesTheModelIntoThePredefinedParameters) {
  // STEEL is the part's material, whereas the string parameter named material holds alu; the two
  // are kept apart.
  Press("part", "kind part\nmaterial STEEL\nstring PART_NO A-100\nstring material alu\nstring OWNER me\n"
        "double FINISH 2.5\n",
        [] { ASSERT_TRUE(LoadTables()); });
  EXPECT_TRUE(boxes_.empty());
  ASSERT_NE(g_pTables, nullptr);
  const ParamTables& t = *g_pTables;

  const auto predefs = ListRecords(*t.predefParams, t.predefCount);
  ASSERT_EQ(predefs.size(), 5u);
  EXPECT_TRUE(predefs[0]->present);
  EXPECT_FALSE(predefs[0]->notInModel);
  EXPECT_EQ(predefs[0]->value, "A-100");
  EXPECT_TRUE(predefs[1]->present);
  EXPECT_TRUE(predefs[1]->hasChoices);
  EXPECT_EQ(predefs[1]->allowedValues, (std::vector<std::string>{"STEEL", "Alu"}));
  // The model's "alu" equals "Alu" in the list of the param table, at index 1.
  EXPECT_EQ(predefs[1]->selectedIndex, 1);
  EXPECT_FALSE(predefs[2]->present);
  EXPECT_TRUE(predefs[2]->notInModel);
  EXPECT_EQ(predefs[2]->value, "-??\?-");
  EXPECT_FALSE(predefs[3]->present);  // the model's FINISH is no string
  EXPECT_TRUE(predefs[3]->hasChoices);
  EXPECT_EQ(predefs[3]->selectedIndex, 0);
  // The model has no SYS_VER, so this is the default that the table reader set.
  EXPECT_EQ(predefs[4]->value, "PRO/E 2001");

  const auto models = ListRecords(*t.modelParams, t.modelCount);
  // Three and not four, because FINISH is a double and is never collected.
  ASSERT_EQ(models.size(), 3u);
  EXPECT_FALSE(models[0]->modelOnly);
  EXPECT_FALSE(models[1]->modelOnly);
  EXPECT_TRUE(models[2]->modelOnly);
  EXPECT_EQ(models[2]->name, "OWNER");
  // Lists that no row uses are kept too, with their names spelt as in the file.
  EXPECT_EQ(ListNames(*t.choiceLists, t.choiceListCount), (std::vector<std::string>{"material", "FINISH", "UNUSED"}));
  EXPECT_EQ(ListNames(*t.zelmNames, t.zelmNameCount), (std::vector<std::string>{"PART_NO", "OWNER"}));
  ASSERT_NE(g_pMaterials, nullptr);
  EXPECT_EQ(g_pMaterials->materialCount, 1);

  FreeTables();
  EXPECT_EQ(g_pTables, nullptr);
  EXPECT_EQ(g_pMaterials, nullptr);
}

struct KindCase {
  const char* name;
  const char* menu;
  const char* model;
  const char* table;
};

class LoadTablesKindTest : public LoadTablesTest, public ::testing::WithParamInterface<KindCase> {};

// Each kind reads its own table; here none exists but the part's.
TEST_P(LoadTablesKindTest, ChoosesTheTableOfTheModelsKind) {
  // With this table gone no kind has one, so each load must end in a box that names the table it
  // looked for.
  std::filesystem::remove(Path("part_par_table"));
  Press(GetParam().menu, GetParam().model, [] { EXPECT_FALSE(LoadTables()); });
  const std::string table = GetParam().table;
  EXPECT_EQ(g_parTableName, table);
  EXPECT_EQ(boxes_, std::vector{ErrorBox("' " + table + " ' file is not found in the location  ' " + dir_.string() +
                                         " ' ")});
}

INSTANTIATE_TEST_SUITE_P(Kinds, LoadTablesKindTest,
                         ::testing::Values(KindCase{"Part", "part", "kind part\n", "part_par_table"},
                                           KindCase{"Assembly", "assembly", "kind assembly\n", "assy_par_table"},
                                           KindCase{"Drawing", "drawing", "kind drawing\n", "draw_par_table"}),
                         CaseName());

struct FailCase {
  const char* name;
  const char* file;
  const char* bytes;
  const char* message;
};

class LoadTablesFailTest : public LoadTablesTest, public ::testing::WithParamInterface<FailCase> {};

// A reader that fails ends the load before the host is asked for the
// model's materials or parameters, and everything made is released.
TEST_P(LoadTablesFailTest, ReleasesEverythingAndAsksTheHostNothing) {
  // Replaces one of the good tables from SetUp and leaves the others, so the failure can only come
  // from the reader under test.
  Write(GetParam().file, GetParam().bytes);
  // Starts as true, so the test also fails if the pick never runs the callback.
  bool loaded = true;
  Press("part", "kind part\nmaterial STEEL\nstring PART_NO A\n", [&loaded] { loaded = LoadTables(); });
  EXPECT_FALSE(loaded);
  EXPECT_EQ(boxes_, std::vector{ErrorBox(GetParam().message)});
  // Both globals are null, so a caller cannot mistake a partly loaded set of tables for a complete
  // one.
  EXPECT_EQ(g_pTables, nullptr);
  EXPECT_EQ(g_pMaterials, nullptr);
  EXPECT_TRUE(Requests("PartMaterialsGet").empty());
  EXPECT_TRUE(Requests("ParameterVisit").empty());
}

// Each file starts with a good entry and breaks off later: a row of two fields, a *param* line
// without a name, and a line of two names. The reader has therefore already stored something that
// must be released when it fails.
INSTANTIATE_TEST_SUITE_P(
    Readers, LoadTablesFailTest,
    ::testing::Values(
        FailCase{"ParTable", "part_par_table", "A 5 N\nB 5\n",
                 "Error!: Some records inside 'part_par_table ' file don't have the exact-match on the required "
                 "number of fields (3)."},
        FailCase{"ParamTable", "param_table", "*param*A\nv\n*param*\n",
                 "ERROR!: Some records, starting with *param*, inside 'param_table' file, are not in the correct "
                 "format."},
        FailCase{"ZelmTable", "zelm_table", "A\nB C\n",
                 " ERROR!: Some records inside 'zelm_table' file don't have the exact-match on the required number "
                 "of fields (1)."}),
    CaseName());

TEST_F(LoadTablesTest, EveryPressLoadsAnew) {
  std::vector<int> counts;
  // The model is opened once and QUORVEL picked twice, so the callback runs twice within one
  // session.
  RunSession("open " + Write("model", "kind part\nstring PART_NO A\n") + "\npick part QUORVEL\npick part QUORVEL\nend\n",
             [this, &counts] {
               ASSERT_TRUE(ReadConfig());
               ASSERT_TRUE(LoadTables());
               counts.push_back(g_pTables->predefCount);
               FreeTables();
               // Written after the first load, so only the second pick can see it: the counts go
               // from the 5 rows of SetUp to 1. Tables kept from the first press would give 5
               // again.
               Write("part_par_table", "ONLY 5 N\n");
             });
  EXPECT_EQ(counts, (std::vector<int>{5, 1}));
  // The model's parameters are visited once for each press as well, not remembered from the first.
  EXPECT_EQ(Requests("ParameterVisit").size(), 2u);
}

}  // namespace

#include "data/ChoiceTables.h"

#include <gtest/gtest.h>

#include <utility>

#include "DataTestSupport.h"
#include "win/Testing.h"
#include "data/ParTable.h"

namespace {

const char kLengthText[] =
    "ERROR!: Some records, starting with *param*, inside 'param_table' file, are not in the correct "
    "format.";
const char kFieldsText[] =
    "Error!: Some records, starting with *param*, inside 'param_table' file, are not in the correct "
    "format.";
const char kTooManyText[] = "ERROR!: A list inside 'param_table' file has more than 250 values.";
const char kParamEmptyText[] =
    " The 'param_table' file doesn't contain any data.The application cannot accept an empty file.";
const char kZelmFieldsText[] =
    " ERROR!: Some records inside 'zelm_table' file don't have the exact-match on the required number "
    "of fields (1).";
const char kZelmInvalidText[] = " ERROR! 'zelm_table' File is invalid data entries.";
const char kZelmEmptyText[] =
    "  ' zelm_table '    doesn't contain any data, The Application cannot proceed with Empty File";

using Lists = std::vector<std::pair<std::string, std::vector<std::string>>>;

class ChoiceTablesTest : public DataFileTest {
 protected:
  void SetUp() override {
    DataFileTest::SetUp();
    g_pConfig = std::make_unique<ConfigPaths>();
  }
  void TearDown() override {
    g_msgDir.Empty();
    DataFileTest::TearDown();
  }
  bool ReadParams(const std::string& bytes) {
    g_pConfig->paramTable = Write("param_table", bytes);
    return ReadParamTable(lists_, listCount_);
  }
  bool ReadZelm(const std::string& bytes) {
    g_pConfig->zelmTable = Write("zelm_table", bytes);
    return ReadZelmTable(names_, nameCount_);
  }
  // Every list begun, also those of a failed read, whose count is 0.
  Lists BegunLists() const {
    Lists lists;
    for (const ChoiceList* list = &lists_; list; list = list->next.get()) {
      if (list == &lists_ && list->name.empty()) continue;
      EXPECT_EQ(list->valueCount, static_cast<int>(list->values.size()));
      lists.emplace_back(list->name, list->values);
    }
    return lists;
  }

  ChoiceList lists_;
  int listCount_ = -1;
  ZelmEntry names_;
  int nameCount_ = -1;
};

TEST_F(ChoiceTablesTest, ParamTableListsKeepTheirValuesAsWritten) {
  ASSERT_TRUE(ReadParams("ignored before any marker\r\n*param*MATERIAL\r\nSTEEL\r\n  Alu minium \t\r\n\r\n   \r\n"
                         "*param*EMPTY\r\n*param*FINISH\r\nmatt\r\nlast without line end"));
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(listCount_, 3);
  ListRecords(lists_, listCount_);
  EXPECT_EQ(BegunLists(), (Lists{{"MATERIAL", {"STEEL", "  Alu minium \t"}},
                                 {"EMPTY", {}},
                                 {"FINISH", {"matt", "last without line end"}}}));
}

struct ParamCase {
  const char* name;
  std::string file;
  const char* message;  // null when the file is accepted
  Lists lists;          // every list begun
};

class ParamTableCaseTest : public ChoiceTablesTest, public ::testing::WithParamInterface<ParamCase> {};

TEST_P(ParamTableCaseTest, ReadsMarkersAndValues) {
  const ParamCase& c = GetParam();
  EXPECT_EQ(ReadParams(c.file), c.message == nullptr);
  if (c.message) {
    EXPECT_EQ(boxes_, std::vector{ErrorBox(c.message)});
    EXPECT_EQ(listCount_, 0);
  } else {
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(listCount_, static_cast<int>(c.lists.size()));
  }
  EXPECT_EQ(BegunLists(), c.lists);
}

std::string ValueLines(int count) {
  std::string lines = "*param*MANY\n";
  for (int i = 0; i < count; ++i) lines.append("v").append(std::to_string(i)).append("\n");
  return lines;
}

std::vector<std::string> Values(int count) {
  std::vector<std::string> values;
  for (int i = 0; i < count; ++i) values.push_back(std::string("v").append(std::to_string(i)));
  return values;
}

const std::string k32(32, 'n');
const std::string k33(33, 'n');
const std::string k300(300, 'x');

INSTANTIATE_TEST_SUITE_P(
    Files, ParamTableCaseTest,
    ::testing::Values(
        ParamCase{"MarkerAlone", "*param*\n", kLengthText, {}},
        ParamCase{"MarkerAloneWithBlanks", "  *param*  \n", kLengthText, {}},
        ParamCase{"Name32", "*param*" + k32 + "\nv\n", nullptr, {{k32, {"v"}}}},
        ParamCase{"Name33", "*param*" + k33 + "\nv\n", kLengthText, {}},
        ParamCase{"BlankAfterMarker", "*param* NAME\n", kFieldsText, {}},
        ParamCase{"TabBelongsToTheName", "*param*NAME\tx\nv\n", nullptr, {{"NAME\tx", {"v"}}}},
        ParamCase{"TrailingBlanksStayInTheName", "*param*NAME   \r\nv\r\n", nullptr, {{"NAME   ", {"v"}}}},
        ParamCase{"IndentedMarker", "  *param*NAME\nv\n", nullptr, {{"m*NAME", {"v"}}}},
        ParamCase{"MarkerInTheMiddle", "*param*A\nabc*param*def\n", nullptr, {{"A", {}}, {"am*def", {}}}},
        ParamCase{"CapitalMarkerIsAValue", "*param*A\n*PARAM*B\n", nullptr, {{"A", {"*PARAM*B"}}}},
        ParamCase{"StrayCarriageReturnBeforeTheLineEnd", "*param*A\r\r\nv\r\r\nw\r", nullptr, {{"A", {"v", "w"}}}},
        ParamCase{"OnlyValues", "one\ntwo\n", nullptr, {}},
        ParamCase{"EmptyFile", "", kParamEmptyText, {}},
        ParamCase{"BlankLinesOnly", "\r\n \t \r\n\n", kParamEmptyText, {}},
        ParamCase{"BadMarkerAfterGoodLists", "*param*A\nv\n*param* B\n", kFieldsText, {{"A", {"v"}}}},
        ParamCase{"LongLineGoesOnAsAValue", "*param*A\n" + k300 + "\n", nullptr,
                  {{"A", {k300.substr(0, 255), k300.substr(255)}}}},
        ParamCase{"Values250", ValueLines(250), nullptr, {{"MANY", Values(250)}}},
        ParamCase{"Values251", ValueLines(251), kTooManyText, {{"MANY", Values(250)}}}),
    CaseName());

TEST_F(ChoiceTablesTest, ZelmTableNamesHaveEmptyValues) {
  ASSERT_TRUE(ReadZelm("PART_NO\r\n\r\n  \t\r\nDESCRIPTION\r\nOWNER\tremark\r\npart_no"));
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(ListNames(names_, nameCount_), (std::vector<std::string>{"PART_NO", "DESCRIPTION", "OWNER", "part_no"}));
  for (const ZelmEntry* entry : ListRecords(names_, nameCount_)) EXPECT_EQ(entry->value, "");
}

struct ZelmCase {
  const char* name;
  std::string file;
  const char* message;
  std::vector<std::string> names;
};

class ZelmTableCaseTest : public ChoiceTablesTest, public ::testing::WithParamInterface<ZelmCase> {};

TEST_P(ZelmTableCaseTest, ReadsOneNamePerLine) {
  const ZelmCase& c = GetParam();
  EXPECT_EQ(ReadZelm(c.file), c.message == nullptr);
  if (c.message) {
    EXPECT_EQ(boxes_, std::vector{ErrorBox(c.message)});
  } else {
    EXPECT_TRUE(boxes_.empty());
  }
  EXPECT_EQ(ListNames(names_, nameCount_), c.names);
}

INSTANTIATE_TEST_SUITE_P(Files, ZelmTableCaseTest,
                         ::testing::Values(ZelmCase{"TwoNames", "A B\n", kZelmFieldsText, {}},
                                           ZelmCase{"Name32", k32 + "\n", nullptr, {k32}},
                                           ZelmCase{"Name33", k33 + "\n", kZelmInvalidText, {}},
                                           ZelmCase{"BadLineAfterGoodNames", "A\nB\nC D\n", kZelmFieldsText, {"A", "B"}},
                                           ZelmCase{"EmptyFile", "", kZelmEmptyText, {}},
                                           ZelmCase{"BlankLinesOnly", " \r\n\t\r\n", kZelmEmptyText, {}}),
                         CaseName());

struct NotFoundCase {
  bool paramTable;
  std::string path;
  std::string text;
};

class TableNotFoundTest : public ChoiceTablesTest, public ::testing::WithParamInterface<NotFoundCase> {};

// The location is the path less the table's own name and the backslash
// before it: 12 characters for param_table, 11 for zelm_table.
TEST_P(TableNotFoundTest, ShowsThePathLessTheTableName) {
  const NotFoundCase& c = GetParam();
  listCount_ = nameCount_ = 5;
  if (c.paramTable) {
    g_pConfig->paramTable = c.path;
    EXPECT_FALSE(ReadParamTable(lists_, listCount_));
  } else {
    g_pConfig->zelmTable = c.path;
    EXPECT_FALSE(ReadZelmTable(names_, nameCount_));
  }
  EXPECT_EQ(boxes_, std::vector{ErrorBox(c.text)});
  EXPECT_EQ(listCount_, 5);
  EXPECT_EQ(nameCount_, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TableNotFoundTest,
    ::testing::Values(
        NotFoundCase{true, "C:\\t\\param_table", "' param_table ' file is not found in the location  ' C:\\t '."},
        NotFoundCase{true, "C:\\par_table", "' param_table ' file is not found in the location  '  '."},
        NotFoundCase{true, "C:\\parm_table", "' param_table ' file is not found in the location  ' C '."},
        NotFoundCase{false, "C:\\t\\zelm_table",
                     " ' zelm_table '  file is not found in the location ' C:\\t  '  "},
        NotFoundCase{false, "C:\\elm_tabl", " ' zelm_table '  file is not found in the location '   '  "},
        NotFoundCase{false, "C:\\zelm_table", " ' zelm_table '  file is not found in the location ' C:  '  "}));

// Paths of more than 99 characters do not fit and are not found, even when
// a file of that name exists.
TEST_F(ChoiceTablesTest, PathsLongerThanTheirBufferAreNotFound) {
  const std::string paramSub(100 - dir_.string().size() - 1 - 12, 'p');
  const std::string zelmSub(100 - dir_.string().size() - 1 - 11, 'z');
  std::filesystem::create_directory(dir_ / paramSub);
  std::filesystem::create_directory(dir_ / zelmSub);
  g_pConfig->paramTable = Write(paramSub + "/param_table", "*param*A\n");
  g_pConfig->zelmTable = Write(zelmSub + "/zelm_table", "A\n");
  ASSERT_EQ(g_pConfig->paramTable.size(), 100u);
  ASSERT_EQ(g_pConfig->zelmTable.size(), 100u);
  EXPECT_FALSE(ReadParamTable(lists_, listCount_));
  EXPECT_FALSE(ReadZelmTable(names_, nameCount_));
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_[1].text, " ' zelm_table '  file is not found in the location ' " + (dir_ / zelmSub).string() + "  '  ");
}

// An I/O error part way is not the end of the table: no partial table.
TEST_F(ChoiceTablesTest, ReadErrorsAreReportedAsNotFound) {
  g_pConfig->paramTable = Write("param_table", "*param*A\nx\ny\n");
  g_pConfig->zelmTable = Write("zelm_table", "A\nB\nC\n");
  winlayer::FailTextReadForTesting(3);
  EXPECT_FALSE(ReadParamTable(lists_, listCount_));
  winlayer::FailTextReadForTesting(2);
  EXPECT_FALSE(ReadZelmTable(names_, nameCount_));
  winlayer::FailTextReadForTesting(0);
  EXPECT_EQ(boxes_, (std::vector{ErrorBox("' param_table ' file is not found in the location  ' " + dir_.string() + " '."),
                                 ErrorBox(" ' zelm_table '  file is not found in the location ' " + dir_.string() +
                                          "  '  ")}));
}

}  // namespace

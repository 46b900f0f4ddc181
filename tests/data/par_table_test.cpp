/*
 * Feeds ReadParTable small table files and checks the records, their count and the message box.
 * The table is found through the globals g_parTablePath and g_parTableName, which must be set
 * before the read and are cleared after each test. A row has a name, a maximum length and a flag,
 * and becomes a PredefParam with a default value; the first bad row ends the read with one box,
 * but the rows before it stay in the list. When the file cannot be read, g_msgDir receives the
 * folder shown in the box.
 */
#include "data/ParTable.h"

#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "win/Testing.h"

namespace {

const char kFieldCountText[] =
    "Error!: Some records inside 'part_par_table ' file don't have the exact-match on the required "
    "number of fields (3).";
const char kMismatchText[] = "ERROR! 'part_par_table ' file has data type mismatch.";
const char kEmptyText[] =
    " The ' part_par_table '   file doesn't contain any data. The application cannot accept an empty "
    "file.";

class ParTableTest : public DataFileTest {
 protected:
  void SetUp() override {
    DataFileTest::SetUp();
    winlayer::SetClockForTesting(LocalNoon(2004, 4, 27));
    // The name is set apart from the path because the messages quote it.
    g_parTableName = "part_par_table";
  }
  void TearDown() override {
    winlayer::SetClockForTesting(0);
    g_parTablePath.clear();
    g_parTableName.clear();
    g_msgDir.Empty();
    DataFileTest::TearDown();
  }
  // Points g_parTablePath at the file just written. Tests of a missing file set the path
  // themselves and call ReadParTable directly.
  bool Read(const std::string& bytes) {
    g_parTablePath = Write("part_par_table", bytes);
    return ReadParTable(first_, count_);
  }
  std::vector<std::string> Names() const { return ListNames(first_, count_); }

  PredefParam first_;
  int count_ = -1;
};

TEST_F(ParTableTest, RowsBecomeRecordsWithTheirDefaults) {
  // Six lines give four records: the empty line and the one holding only blanks and a tab are
  // skipped and not refused for their field count.
  ASSERT_TRUE(Read("PART_NO 20 Y\r\nDESCRIPTION 40 N\r\n\r\n \t \r\nCreation_Date 8 N\r\nsys_ver 10 Y\r\n"));
  EXPECT_TRUE(boxes_.empty());
  ASSERT_EQ(Names(), (std::vector<std::string>{"PART_NO", "DESCRIPTION", "Creation_Date", "sys_ver"}));
  const auto rows = ListRecords(first_, count_);
  struct Expected {
    const char* value;
    int maxLength;
    char flag;
  };
  const Expected expected[] = {{"-??\?-", 20, 'Y'}, {"", 40, 'N'}, {"04-04-27", 8, 'N'}, {"PRO/E 2001", 10, 'Y'}};
  // The check of the names above has already ended the test unless there are four rows, so
  // expected[i] stays in range.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i]->name);
    EXPECT_EQ(rows[i]->value, expected[i].value);
    EXPECT_EQ(rows[i]->maxLength, expected[i].maxLength);
    EXPECT_EQ(rows[i]->mandatoryFlag, expected[i].flag);
    EXPECT_FALSE(rows[i]->present);
    EXPECT_FALSE(rows[i]->hasChoices);
    EXPECT_TRUE(rows[i]->notInModel);
    ASSERT_FALSE(rows[i]->allowedValues.empty());
    EXPECT_EQ(rows[i]->allowedValues[0], "");
  }
}

// The names are those in the list after the read, also when the file is refused.
struct RowCase {
  const char* name;
  std::string file;
  const char* message;  // null when the file is accepted
  std::vector<std::string> names;
};

class ParTableRowTest : public ParTableTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ParTableRowTest, ChecksEveryRow) {
  const RowCase& c = GetParam();
  EXPECT_EQ(Read(c.file), c.message == nullptr);
  if (c.message) {
    EXPECT_EQ(boxes_, std::vector{ErrorBox(c.message)});
  } else {
    EXPECT_TRUE(boxes_.empty());
  }
  EXPECT_EQ(Names(), c.names);
}

const std::string k32(32, 'n');
const std::string k33(33, 'n');

// The field count and the reading of values split a row differently. "A\t10 Y Z" has three fields
// when only blanks separate (A\t10, Y and Z), so it passes the count; the values are then split at
// the tab too and give A, 10 and Y. "A\t10\tY" is one field and fails the count. In
// BadLineAfterGoodRows the row "C 7" ends the read, so A and B stay and D is not reached.
INSTANTIATE_TEST_SUITE_P(
    Rows, ParTableRowTest,
    ::testing::Values(
        RowCase{"TabsDoNotSeparateFields", "A\t10\tY\n", kFieldCountText, {}},
        RowCase{"TwoFields", "A 10\n", kFieldCountText, {}},
        RowCase{"FourFields", "A 10 Y X\n", kFieldCountText, {}},
        RowCase{"TabJoinsFieldsForTheCountOnly", "A\t10 Y Z\n", nullptr, {"A"}},
        RowCase{"Name32", k32 + " 5 N\n", nullptr, {k32}},
        RowCase{"Name33", k33 + " 5 N\n", kMismatchText, {}},
        RowCase{"LengthZero", "A 0 N\n", kMismatchText, {}},
        RowCase{"LengthNegative", "A -3 N\n", kMismatchText, {}},
        RowCase{"LengthWithPlusSign", "A +3 N\n", nullptr, {"A"}},
        RowCase{"LengthNotANumber", "A x5 N\n", kMismatchText, {}},
        RowCase{"LengthBeyondAnInt", "A 99999999999 N\n", kMismatchText, {}},
        RowCase{"LowerCaseFlag", "A 5 y\n", kMismatchText, {}},
        RowCase{"OtherFlag", "A 5 X\n", kMismatchText, {}},
        RowCase{"FlagYes", "A 5 Yes\n", nullptr, {"A"}},
        RowCase{"FlagNo", "A 5 No\n", nullptr, {"A"}},
        RowCase{"DuplicateNames", "A 5 N\na 6 Y\n", nullptr, {"A", "a"}},
        RowCase{"BadLineAfterGoodRows", "A 5 N\nB 6 Y\nC 7\nD 8 N\n", kFieldCountText, {"A", "B"}},
        RowCase{"EmptyFile", "", kEmptyText, {}},
        RowCase{"BlankLinesOnly", "\r\n   \r\n\t \t\n", kEmptyText, {}},
        RowCase{"RowWithLongTailOfBlanks", "A 5 N" + std::string(300, ' ') + "\nB 6 N\n", nullptr, {"A", "B"}},
        RowCase{"LastRowWithoutLineEnd", "A 5 N\r\nB 6 Y", nullptr, {"A", "B"}}),
    CaseName());

TEST_F(ParTableTest, FlagIsTheFirstCharacterOfTheThirdField) {
  // The last row has the three fields C, 7Y and x. The length takes the digit 7 and stops, so the
  // flag is the Y right behind it and the x goes unused.
  ASSERT_TRUE(Read("A 5 Yes\r\nB 5 No\r\nC 7Y x\r\n"));
  const auto rows = ListRecords(first_, count_);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->mandatoryFlag, 'Y');
  EXPECT_EQ(rows[0]->value, "-??\?-");
  EXPECT_EQ(rows[1]->mandatoryFlag, 'N');
  EXPECT_EQ(rows[2]->maxLength, 7);
  EXPECT_EQ(rows[2]->mandatoryFlag, 'Y');
}

struct NotFoundCase {
  std::string path;
  const char* location;
};

class ParTableNotFoundTest : public ParTableTest, public ::testing::WithParamInterface<NotFoundCase> {};

// The location is the path less the 15 characters of "\part_par_table",
// cut by count whatever the path ends in.
TEST_P(ParTableNotFoundTest, ShowsThePathLessTheTableName) {
  g_parTablePath = GetParam().path;
  // Any value other than a real count will do: the last check shows that a missing file leaves the
  // caller's count alone.
  count_ = 7;
  EXPECT_FALSE(ReadParTable(first_, count_));
  EXPECT_EQ(boxes_, std::vector{ErrorBox(std::string("' part_par_table ' file is not found in the location  ' ") +
                                         GetParam().location + " ' ")});
  EXPECT_EQ(g_msgDir, GetParam().location);
  EXPECT_EQ(count_, 7);
}

// "C:\tables\part_par_table" has 24 characters, and 24 - 15 leaves the 9 of "C:\tables".
// "C:\x\part_par_ta" has 16 and leaves just "C"; a path of 15 characters or fewer leaves nothing.
INSTANTIATE_TEST_SUITE_P(Paths, ParTableNotFoundTest,
                         ::testing::Values(NotFoundCase{"C:\\tables\\part_par_table", "C:\\tables"},
                                           NotFoundCase{"C:\\part_par_tab", ""},
                                           NotFoundCase{"C:\\x\\part_par_ta", "C"},
                                           NotFoundCase{"", ""}));

// A path of more than 99 characters does not fit the table's path buffer,
// so even an existing file of that name is not found.
TEST_F(ParTableTest, PathLongerThanItsBufferIsNotFound) {
  // Sized so that dir_, a separator, sub and the 15 characters of "/part_par_table" add up to 100.
  // With a dir_ of 20 characters sub gets 64.
  const std::string sub(100 - dir_.string().size() - 1 - 15, 's');
  std::filesystem::create_directory(dir_ / sub);
  g_parTablePath = Write(sub + "/part_par_table", "A 5 N\n");
  ASSERT_EQ(g_parTablePath.size(), 100u);
  EXPECT_FALSE(ReadParTable(first_, count_));
  EXPECT_EQ(g_msgDir, (dir_ / sub).string());
  ASSERT_EQ(boxes_.size(), 1u);

  // Takes one character out of the path and out of the folder's name alike, so the same file is
  // now reached by a path of 99 characters and is read.
  g_parTablePath.erase(g_parTablePath.find(sub), 1);
  std::filesystem::rename(dir_ / sub, dir_ / sub.substr(1));
  ASSERT_EQ(g_parTablePath.size(), 99u);
  EXPECT_TRUE(ReadParTable(first_, count_));
}

struct FieldCase {
  const char* line;
  int n;
};

class HasFieldCountTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(HasFieldCountTest, CountsBlankSeparatedFields) {
  EXPECT_TRUE(HasFieldCount(GetParam().line, GetParam().n));
  // The second check rules out a function that treats n as an upper limit.
  EXPECT_FALSE(HasFieldCount(GetParam().line, GetParam().n + 1));
}

// 200 times "ab " and a final "z" make 201 fields in 601 characters, a line far longer than a
// usual row.
const std::string kManyFields = [] {
  std::string line;
  for (int i = 0; i < 200; ++i) line += "ab ";
  return line + "z";
}();

INSTANTIATE_TEST_SUITE_P(Lines, HasFieldCountTest,
                         ::testing::Values(FieldCase{"", 0}, FieldCase{"one", 1}, FieldCase{"a b c", 3},
                                           FieldCase{"  a   b  ", 2}, FieldCase{"a\tb c", 2},
                                           FieldCase{"a\tb\tc", 1}, FieldCase{kManyFields.c_str(), 201}));

// An I/O error part way is not the end of the table: no partial table.
TEST_F(ParTableTest, ReadErrorIsReportedAsNotFound) {
  // All three rows are good, so only the failed read can be the reason for the refusal.
  g_parTablePath = Write("part_par_table", "A 5 N\nB 5 N\nC 5 N\n");
  winlayer::FailTextReadForTesting(2);
  EXPECT_FALSE(ReadParTable(first_, count_));
  // Switched off before the box is compared, so that no later read fails.
  winlayer::FailTextReadForTesting(0);
  EXPECT_EQ(boxes_, std::vector{ErrorBox("' part_par_table ' file is not found in the location  ' " + dir_.string() +
                                         " ' ")});
}

}  // namespace

/*
 * Checks how a ZELM file becomes a linked list of name and value records, and how each failure is
 * reported. Tests write raw bytes into the team directory, read them through the fixture and
 * compare the list under g_pZelmEntries with the expected rows. The list and its count
 * g_nZelmEntries are globals, so both are checked after a read. Failed reads must return false,
 * show one error and keep the rows read before the failure.
 */
#include "teamsets/ZelmFile.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "team_dir_fixture.h"
#include "win/Testing.h"

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

const char* const kNotFound =
    "ERROR! This Zelm file is not found in the ZELM team directory specified inside Quorvel.ini file";
const char* const kNotRead = "ERROR! This Zelm file could not be read completely. It is left as it is.";
const char* const kNameTooLong =
    "One of the parameters name is exceeding the allowable character size limit, which is 32.";
const char* const kValueTooLong =
    "One of the parameters value is exceeding the allowable character size limit, which is 256.";

// Read has to run before the two checking helpers, because they look at the list through
// g_pZelmEntries.
class ReadZelmFileTest : public TeamDirTest {
 protected:
  // Reads the file the way the dialogs do: a fresh first record, stored in
  // g_pZelmEntries before the read.
  bool Read(const std::string& fileName) {
    g_pZelmEntries = std::make_unique<ZelmEntry>();
    return ReadZelmFile(*g_pZelmEntries, fileName.c_str());
  }

  // Walks the list by the count, then checks that the link ends there too.
  static Rows ListRows() {
    Rows rows;
    const ZelmEntry* entry = g_pZelmEntries.get();
    // The walk stops on the last record instead of stepping past it, so its link can be checked
    // below. With a count of 2 it moves once; with 0 it stays on the first record and returns no
    // rows. A count larger than the list would make it follow a null link.
    for (int i = 0; i < g_nZelmEntries; ++i) {
      rows.emplace_back(entry->name, entry->value);
      if (i + 1 < g_nZelmEntries) entry = entry->next.get();
    }
    EXPECT_EQ(entry->next, nullptr);
    return rows;
  }

  // A list without rows still has its first record, so a count of 0, not a null pointer, is what
  // marks it as empty.
  static void ExpectEmptyFirstRecord() {
    EXPECT_EQ(g_nZelmEntries, 0);
    EXPECT_EQ(g_pZelmEntries->name, "");
    EXPECT_EQ(g_pZelmEntries->value, "");
    EXPECT_EQ(g_pZelmEntries->next, nullptr);
  }
};

struct ReadCase {
  const char* what;
  std::string bytes;
  Rows rows;
};

TEST_F(ReadZelmFileTest, ReadsRowsAsTheFileHoldsThem) {
  const std::string name32(32, 'N');
  const std::string value256(256, 'v');
  // Blanks and tabs before the name are skipped, exactly one separator is dropped, and the rest of
  // the line is the value as it stands. "   A  v" thus gives "A" and " v". The marker counts only
  // when it is the whole value, so "A  --NA--" keeps " --NA--". The limits of 32 and 256 are
  // inclusive, and the 520 leading blanks count toward neither.
  const std::vector<ReadCase> cases = {
      {"last row without line end", "A 1\r\nB 2", {{"A", "1"}, {"B", "2"}}},
      {"line end after the last row", "A 1\r\nB 2\r\n", {{"A", "1"}, {"B", "2"}}},
      {"bare line feeds", "A 1\nB 2\n", {{"A", "1"}, {"B", "2"}}},
      {"blank lines anywhere", "\r\n \t\r\nA 1\r\n\r\n  \r\nB 2\r\n\t\r\n", {{"A", "1"}, {"B", "2"}}},
      {"name alone", "NAME", {{"NAME", ""}}},
      {"name and separator", "NAME \r\nOTHER\t", {{"NAME", ""}, {"OTHER", ""}}},
      {"marker in any case", "A --NA--\r\nB --na--\r\nC --Na--", {{"A", ""}, {"B", ""}, {"C", ""}}},
      {"two blanks before the marker", "A  --NA--", {{"A", " --NA--"}}},
      {"marker and a blank", "A --NA-- ", {{"A", "--NA-- "}}},
      {"inner and outer blanks and tabs", "A a  b\tc  \r\nB \t x\t", {{"A", "a  b\tc  "}, {"B", "\t x\t"}}},
      {"tab as separator", "A\tv w", {{"A", "v w"}}},
      {"indented line", "   A  v", {{"A", " v"}}},
      {"same name twice", "A 1\r\nA 2", {{"A", "1"}, {"A", "2"}}},
      {"limits reached", name32 + " " + value256, {{name32, value256}}},
      {"long blank run before the row", std::string(520, ' ') + "A v", {{"A", "v"}}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    PutFile("set.zelm", c.bytes);
    EXPECT_TRUE(Read("set.zelm"));
    EXPECT_EQ(ListRows(), c.rows);
  }
  EXPECT_TRUE(m_boxes.empty());
}

TEST_F(ReadZelmFileTest, FileWithoutRowsLeavesAnEmptyFirstRecord) {
  // A file without rows is a successful read, unlike a missing one: true is returned and no box is
  // shown.
  for (const char* bytes : {"", "\r\n", " \t\r\n\r\n   "}) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    PutFile("empty.zelm", bytes);
    EXPECT_TRUE(Read("empty.zelm"));
    ExpectEmptyFirstRecord();
  }
  EXPECT_TRUE(m_boxes.empty());
}

TEST_F(ReadZelmFileTest, FirstRecordIsClearedBeforeTheRead) {
  PutFile("empty.zelm", "");
  // The record is a local one holding old data and a successor, and the count is stale too. The
  // read must therefore clear the record it is given, whatever g_pZelmEntries points to.
  ZelmEntry first;
  first.name = "OLD";
  first.value = "old";
  first.next = std::make_unique<ZelmEntry>();
  g_nZelmEntries = 7;
  EXPECT_TRUE(ReadZelmFile(first, "empty.zelm"));
  EXPECT_EQ(first.name, "");
  EXPECT_EQ(first.value, "");
  EXPECT_EQ(first.next, nullptr);
  EXPECT_EQ(g_nZelmEntries, 0);
}

TEST_F(ReadZelmFileTest, FileNameInOtherLetterCaseIsFound) {
  PutFile("TEAM1.ZELM", "A 1");
  EXPECT_TRUE(Read("team1.zelm"));
  EXPECT_EQ(ListRows(), (Rows{{"A", "1"}}));
}

TEST_F(ReadZelmFileTest, MissingFileShowsNotFound) {
  // A stale count shows that a read which never opens a file still resets it to 0.
  g_nZelmEntries = 3;
  EXPECT_FALSE(Read("absent.zelm"));
  ExpectOneError(kNotFound);
  ExpectEmptyFirstRecord();
}

TEST_F(ReadZelmFileTest, MissingTeamDirectoryShowsNotFound) {
  g_pConfig->teamDir += "\\missing";
  EXPECT_FALSE(Read("set.zelm"));
  ExpectOneError(kNotFound);
}

// 日本.zelm and 中文.zelm list as "??.zelm", which names no file: neither
// is read.
TEST_F(ReadZelmFileTest, ANameListedWithQuestionMarksIsNotFound) {
  PutForeignNamedFiles();
  // In a Windows file search a question mark stands for any character, so a lookup by pattern
  // could match a two-character name. The name has to be taken literally.
  EXPECT_FALSE(Read("??.zelm"));
  ExpectOneError(kNotFound);
  ExpectEmptyFirstRecord();
}

// An I/O error part way is no end of the file: the read fails.
TEST_F(ReadZelmFileTest, ReadErrorPartWayFailsTheRead) {
  PutFile("set.zelm", "A 1\r\nB 2\r\nC 3");
  winlayer::FailTextReadForTesting(2);
  EXPECT_FALSE(Read("set.zelm"));
  // Set back to 0 before the checks. EXPECT does not leave the test when it fails, so this line is
  // reached even if the read wrongly succeeds.
  winlayer::FailTextReadForTesting(0);
  ExpectOneError(kNotRead);
  EXPECT_EQ(ListRows(), (Rows{{"A", "1"}}));
}

struct LimitCase {
  const char* what;
  std::string badLine;
  const char* message;
};

// The first line over a limit ends the read; the rows before it stay.
TEST_F(ReadZelmFileTest, LineOverALimitEndsTheRead) {
  // Each bad line is one character over its limit. Blanks in a value count as well: 257 of them
  // are refused, not trimmed away.
  const std::vector<LimitCase> cases = {
      {"name of 33", std::string(33, 'N') + " v", kNameTooLong},
      {"name of 33 alone", std::string(33, 'N'), kNameTooLong},
      {"value of 257", "B " + std::string(257, 'v'), kValueTooLong},
      {"value of 257 blanks", "B " + std::string(257, ' '), kValueTooLong},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the box of the previous case, so that only this case's error is looked at.
    m_boxes.clear();
    // The valid row C 3 after the bad line must not appear in the list, which shows that reading
    // stops there rather than skipping the line.
    PutFile("set.zelm", "A 1\r\n" + c.badLine + "\r\nC 3");
    EXPECT_FALSE(Read("set.zelm"));
    ExpectOneError(c.message);
    EXPECT_EQ(ListRows(), (Rows{{"A", "1"}}));
  }
}

TEST_F(ReadZelmFileTest, FirstLineOverALimitLeavesNoRow) {
  // The bad name must not linger in the first record, and the good row after it is not read.
  PutFile("set.zelm", std::string(33, 'N') + " v\r\nA 1");
  EXPECT_FALSE(Read("set.zelm"));
  ExpectOneError(kNameTooLong);
  ExpectEmptyFirstRecord();
}

TEST_F(ReadZelmFileTest, PathsFollowTheTeamDirectory) {
  g_pConfig->teamDir = "D:\\Teams\\ZELM_Team";
  EXPECT_EQ(ZelmFilePath("set.zelm"), "D:\\Teams\\ZELM_Team\\set.zelm");
  EXPECT_EQ(ZelmSearchPattern(), "D:\\Teams\\ZELM_Team\\*.*");
}

// Without a Zelm_t line the team directory is empty, which is no folder:
// no path leads into the root.
TEST_F(ReadZelmFileTest, AnEmptyTeamDirectoryGivesNoPaths) {
  g_pConfig->teamDir.clear();
  EXPECT_EQ(ZelmFilePath("set.zelm"), "");
  EXPECT_EQ(ZelmSearchPattern(), "");
  EXPECT_FALSE(Read("set.zelm"));
  ExpectOneError(kNotFound);
}

// EXPECT_DEATH runs the call in a child process and matches the text against its standard error.
// The reset happens in the parent, so g_pConfig stays null for whatever runs next in this process.
TEST(ZelmTeamDirDeathTest, UseBeforeTheConfigurationEndsTheProgram) {
  g_pConfig.reset();
  EXPECT_DEATH(ZelmFilePath("set.zelm"), "before Quorvel.ini was read");
}

}  // namespace

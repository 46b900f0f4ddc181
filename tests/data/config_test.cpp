/*
 * Runs ReadConfig against a Quorvel.ini in the test's own folder and checks its result, the
 * message boxes gathered in boxes_ and the record left in g_pConfig. The fixture points the
 * environment variable QUORVEL_INI at that folder, so most tests only hand the file's bytes to
 * ReadIni, which writes and reads in one step. When the variable or the file is missing, an
 * earlier record has to survive; once a file has been opened, even an empty one, a new record
 * takes its place.
 */
#include "data/Config.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "DataTestSupport.h"
#include "win/Testing.h"

namespace {

const char kNotFoundFormat[] =
    "Quorvel.ini file is not found inside the location  %s.\nThe Quorvel.ini file contains the "
    "directory locations about part/assem/dwg & param tables ";

// Puts the folder in place of the two characters "%s". The format must keep that placeholder:
// without it find gives npos and replace throws std::out_of_range.
std::string NotFoundText(const std::string& folder) {
  std::string text = kNotFoundFormat;
  return text.replace(text.find("%s"), 2, folder);
}

class ConfigTest : public DataFileTest {
 protected:
  void SetUp() override {
    DataFileTest::SetUp();
    // The 1 makes setenv overwrite a value that the process may have inherited.
    setenv("QUORVEL_INI", dir_.c_str(), 1);
  }
  void TearDown() override {
    // The environment belongs to the process, not to the fixture, so a value left here would reach
    // the next test.
    unsetenv("QUORVEL_INI");
    DataFileTest::TearDown();
  }
  bool ReadIni(const std::string& bytes) {
    Write("Quorvel.ini", bytes);
    return ReadConfig();
  }
};

TEST_F(ConfigTest, UnsetVariableIsReportedAndKeepsTheRecord) {
  unsetenv("QUORVEL_INI");
  g_pConfig = std::make_unique<ConfigPaths>();
  // Holding the raw pointer lets the last check prove identity: even an equal new record would
  // fail it.
  ConfigPaths* before = g_pConfig.get();
  EXPECT_FALSE(ReadConfig());
  EXPECT_EQ(boxes_, std::vector{ErrorBox("The environment variable QUORVEL_INI is not set. It must name "
                                         "the folder that holds the Quorvel.ini file.")});
  EXPECT_EQ(g_pConfig.get(), before);
}

TEST_F(ConfigTest, MissingFileNamesTheFolderAndKeepsTheRecord) {
  g_pConfig = std::make_unique<ConfigPaths>();
  g_pConfig->users = "kept";
  EXPECT_FALSE(ReadConfig());
  EXPECT_EQ(boxes_, std::vector{ErrorBox(NotFoundText(dir_.string()))});
  EXPECT_EQ(g_pConfig->users, "kept");
}

// The path is built in a buffer of 100 characters: a path of 99 characters
// is read, a longer one is not cut into another path but reported as not
// found.
TEST_F(ConfigTest, PathFitsItsBufferOrIsNotFound) {
  for (const std::size_t pathLength : {99u, 100u}) {
    // The full path is folder, one separator, sub and the 12 characters of "\Quorvel.ini". With a
    // dir_ of 20 characters and a length of 99, sub gets 99 - 12 - 20 - 1 = 66. The arithmetic is
    // unsigned, so dir_ has to be short enough to leave room for sub. The fill letter differs
    // between the passes ('v' for 99, 'w' for 100), which gives each its own folder.
    const std::string sub(pathLength - 12 - dir_.string().size() - 1, static_cast<char>('a' + pathLength % 26));
    const std::string folder = (dir_ / sub).string();
    std::filesystem::create_directory(folder);
    Write(sub + "/Quorvel.ini", "part_param C:\\p\n");
    setenv("QUORVEL_INI", folder.c_str(), 1);
    ASSERT_EQ(folder.size() + std::string("\\Quorvel.ini").size(), pathLength);
    boxes_.clear();
    // The first pass leaves a record behind; without the reset the nullptr check of the second
    // pass would see that one.
    g_pConfig.reset();
    const bool read = ReadConfig();
    if (pathLength == 99) {
      EXPECT_TRUE(read);
      EXPECT_TRUE(boxes_.empty());
    } else {
      EXPECT_FALSE(read);
      EXPECT_EQ(boxes_, std::vector{ErrorBox(NotFoundText(folder))});
      EXPECT_EQ(g_pConfig, nullptr);
    }
  }
}

TEST_F(ConfigTest, ZeroByteFileIsEmptyButMakesANewRecord) {
  g_pConfig = std::make_unique<ConfigPaths>();
  g_pConfig->users = "old";
  EXPECT_FALSE(ReadIni(""));
  EXPECT_EQ(boxes_, std::vector{ErrorBox("  ' Quorvel.ini ' file doesn't contain any data. The application "
                                         "cannot proceed with an empty file")});
  // The record is replaced although the read returns false, so a non-null g_pConfig alone does not
  // tell that a read succeeded.
  ASSERT_NE(g_pConfig, nullptr);
  EXPECT_EQ(g_pConfig->users, "");
}

TEST_F(ConfigTest, FileOfOneLineEndIsAccepted) {
  EXPECT_TRUE(ReadIni("\r\n"));
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(g_pConfig->partParam, "");
}

TEST_F(ConfigTest, EveryKeySetsItsField) {
  EXPECT_TRUE(ReadIni("Users C:\\users\\\r\nZelm_t ZELM\r\npart_param C:\\t\\part_par_table\r\n"
                      "assy_param C:\\t\\assy_par_table\r\ndraw_param C:\\t\\draw_par_table\r\n"
                      "zelm_table C:\\t\\zelm_table\r\nparam_Table C:\\t\\param_table\r\nMat_files C:\\mat\r\n"));
  const ConfigPaths& c = *g_pConfig;
  EXPECT_EQ(c.users, "C:\\users\\ZELM");
  EXPECT_EQ(c.teamDir, "C:\\users\\ZELM");
  EXPECT_EQ(c.partParam, "C:\\t\\part_par_table");
  EXPECT_EQ(c.assyParam, "C:\\t\\assy_par_table");
  EXPECT_EQ(c.drawParam, "C:\\t\\draw_par_table");
  EXPECT_EQ(c.zelmTable, "C:\\t\\zelm_table");
  EXPECT_EQ(c.paramTable, "C:\\t\\param_table");
  EXPECT_EQ(c.matFiles, "C:\\mat");
  EXPECT_TRUE(boxes_.empty());
}

struct LinesCase {
  const char* name;
  const char* file;
  const char* users;
  const char* teamDir;
  const char* partParam;
};

class ConfigLinesTest : public ConfigTest, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(ConfigLinesTest, ReadsTheFields) {
  ASSERT_TRUE(ReadIni(GetParam().file));
  EXPECT_EQ(g_pConfig->users, GetParam().users);
  EXPECT_EQ(g_pConfig->teamDir, GetParam().teamDir);
  EXPECT_EQ(g_pConfig->partParam, GetParam().partParam);
  EXPECT_TRUE(boxes_.empty());
}

// The comment mark and 247 dashes make 249 characters. The case that uses this expects the text
// after them to count as a line of its own, so part_param is read although it stands behind a
// comment mark. LinesCase keeps only a pointer, so the string has to live as long as the program.
const std::string kLongComment = "/*" + std::string(247, '-') + "part_param C:\\cont\n";

INSTANTIATE_TEST_SUITE_P(
    Lines, ConfigLinesTest,
    ::testing::Values(
        LinesCase{"UsersThenZelm", "Users C:\\data\\\nZelm_t ZELM_Team\n", "C:\\data\\ZELM_Team",
                  "C:\\data\\ZELM_Team", ""},
        LinesCase{"ZelmThenUsers", "Zelm_t ZELM_Team\nUsers C:\\data\\\n", "C:\\data\\", "ZELM_Team", ""},
        LinesCase{"TwoZelmLinesJoin", "Users C:\\u\\\nZelm_t A\nZelm_t \\B\n", "C:\\u\\A\\B", "C:\\u\\A\\B", ""},
        LinesCase{"KeysIgnoreCase", "USERS C:\\a\\\nzelm_T z\nPART_PARAM C:\\p\n", "C:\\a\\z", "C:\\a\\z",
                  "C:\\p"},
        LinesCase{"CommentAtStart", "/* part_param C:\\no\n", "", "", ""},
        LinesCase{"IndentedCommentIsAnUnknownKey", " /* part_param C:\\no\n", "", "", ""},
        LinesCase{"ValueEndsAtABlank", "Users C:\\Program Files\\\n", "C:\\Program", "", ""},
        LinesCase{"TabSeparates", "part_param\tC:\\tab\t/* note\n", "", "", "C:\\tab"},
        LinesCase{"LaterLineWins", "part_param C:\\one\npart_param C:\\two\n", "", "", "C:\\two"},
        LinesCase{"KeyWithoutValueChangesNothing", "part_param C:\\one\npart_param\n", "", "", "C:\\one"},
        LinesCase{"UnknownKeyIgnored", "part_params C:\\x\n", "", "", ""},
        LinesCase{"CrLfReadsAsLf", "part_param C:\\crlf\r\nUsers U\r\n", "U", "", "C:\\crlf"},
        LinesCase{"LastLineWithoutLineEnd", "part_param C:\\last", "", "", "C:\\last"},
        LinesCase{"LongLineGoesOnAsALine", kLongComment.c_str(), "", "", "C:\\cont"}),
    CaseName());

// A value too long for the place it is used in is stored whole; the table
// reader that uses it then refuses it, rather than read a shorter path.
TEST_F(ConfigTest, LongValueIsStoredWhole) {
  const std::string value = "C:\\" + std::string(120, 'v');
  ASSERT_TRUE(ReadIni("part_param " + value + "\n"));
  EXPECT_EQ(g_pConfig->partParam, value);
}

TEST_F(ConfigTest, EachPressMakesANewRecord) {
  ASSERT_TRUE(ReadIni("part_param C:\\one\n"));
  ASSERT_TRUE(ReadIni("Users U\n"));
  EXPECT_EQ(g_pConfig->partParam, "");
  EXPECT_EQ(g_pConfig->users, "U");
}

// An I/O error part way is not the end of the file: the part read is not
// taken for the configuration.
TEST_F(ConfigTest, ReadErrorIsReportedAsNotFound) {
  Write("Quorvel.ini", "Users C:\\Users\nZelm_t \\ZELM_Team\npart_param C:\\t\\part_par_table\n");
  winlayer::FailTextReadForTesting(2);
  // EXPECT rather than ASSERT, since an early return would skip the next line and leave the
  // simulated failure switched on for later tests.
  EXPECT_FALSE(ReadConfig());
  winlayer::FailTextReadForTesting(0);
  EXPECT_EQ(boxes_, std::vector{ErrorBox(NotFoundText(dir_.string()))});
}

}  // namespace

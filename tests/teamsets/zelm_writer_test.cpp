/*
 * Writes rows with WriteZelmFile into the fixture's team directory and checks the result by the
 * exact bytes on disk, the rows the reader gets back, the folder listing and the error boxes
 * shown. Where a write must fail, the tests expect false and one error box. Paths and messages
 * depend on the shared g_pConfig->teamDir, so a test that points it elsewhere keeps the real
 * directory first and puts it back before it lists the folder.
 */
#include "teamsets/ZelmWriter.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "team_dir_fixture.h"
#include "teamsets/ZelmFile.h"

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

class ZelmWriterTest : public TeamDirTest {
 protected:
  // The failure text is an argument, so it is built even for a write that succeeds, and it names
  // the team directory set at that moment.
  bool Write(const std::string& fileName, const std::vector<ZelmRow>& rows) {
    return WriteZelmFile(ZelmFilePath(fileName.c_str()), rows, ZelmModifySaveFailure());
  }

  // Replaces the global list, which frees the one before it. An entry with an empty name ends the
  // walk like a null next; the comparison with g_nZelmEntries then catches a list that breaks off
  // before the count the reader reports. EXPECT is needed here, as ASSERT works only in functions
  // that return void.
  Rows ReadBack(const std::string& fileName) {
    g_pZelmEntries = std::make_unique<ZelmEntry>();
    EXPECT_TRUE(ReadZelmFile(*g_pZelmEntries, fileName.c_str()));
    Rows rows;
    for (const ZelmEntry* e = g_pZelmEntries.get(); e && !e->name.empty(); e = e->next.get()) {
      rows.emplace_back(e->name, e->value);
    }
    EXPECT_EQ(static_cast<int>(rows.size()), g_nZelmEntries);
    return rows;
  }

  // Spells the text out instead of calling ZelmModifySaveFailure, so that a wrong message there
  // shows up. For D:\Teams the place named is "D:".
  std::string ModifyFailure() const {
    const std::string drive = TeamDir().substr(0, 2);
    return " ZELM_Team  directory should be under " + drive + "  \n To save the zelm file, ZELM_Team directory should be under " + drive + "  ";
  }
};

TEST_F(ZelmWriterTest, WrittenFileReadsBackRowForRow) {
  const std::vector<ZelmRow> rows = {
      {"PART_NO", "A-12"},         {"TITLE", "  Bracket  for\tshaft  "}, {"REV", "--NA--"},
      {"OWNER", "   "},            {"NOTE", ""},                         {"CODE", "--na--"},
  };
  EXPECT_TRUE(Write("set1.zelm", rows));
  EXPECT_TRUE(m_boxes.empty());
  // Blanks around a value go, those inside it stay. A value with nothing left becomes the
  // placeholder "--NA--", and the last row has no line break after it.
  EXPECT_EQ(FileBytes("set1.zelm"),
            "PART_NO A-12\r\nTITLE Bracket  for\tshaft\r\nREV --NA--\r\nOWNER --NA--\r\nNOTE --NA--\r\nCODE --na--");
  // The reader takes the placeholder in either letter case as an empty value, so "--na--" comes
  // back as "" although the file keeps its spelling.
  EXPECT_EQ(ReadBack("set1.zelm"), (Rows{{"PART_NO", "A-12"},
                                         {"TITLE", "Bracket  for\tshaft"},
                                         {"REV", ""},
                                         {"OWNER", ""},
                                         {"NOTE", ""},
                                         {"CODE", ""}}));
  EXPECT_EQ(Listing(), (std::vector<std::string>{"set1.zelm"}));
}

// A line break would split the row and Ctrl-Z would end the file for the
// reader, dropping every row after it: control characters but tab are
// written as blanks, a CR LF pair as one.
TEST_F(ZelmWriterTest, ControlCharactersInsideAValueKeepEveryRow) {
  // The literal is split after \x1A because a hex escape would take the following "b" as another
  // digit.
  EXPECT_TRUE(Write("set1.zelm", {{"TITLE", "first\r\nsecond\nthird\rfourth"},
                                  {"NOTE", "a\x1A" "b\x01\tc\x1F"},
                                  {"CODE", "\x1A"},
                                  {"REV", "B"}}));
  // In NOTE, \x1A and \x01 become blanks, the tab stays, and the blank left by \x1F is trimmed off
  // the end. CODE is blank after the replacement, so it gets "--NA--": characters are replaced
  // before the value is tested for being empty.
  EXPECT_EQ(FileBytes("set1.zelm"), "TITLE first second third fourth\r\nNOTE a b \tc\r\nCODE --NA--\r\nREV B");
  EXPECT_EQ(ReadBack("set1.zelm"),
            (Rows{{"TITLE", "first second third fourth"}, {"NOTE", "a b \tc"}, {"CODE", ""}, {"REV", "B"}}));
}

// No team directory: nothing is written, neither in the root nor in the
// current folder.
TEST_F(ZelmWriterTest, EmptyTeamDirectoryWritesNothing) {
  const std::string realDir = TeamDir();
  g_pConfig->teamDir.clear();
  // The process id keeps the name apart from files of other runs, since the checks below look in
  // the root and the current folder, not in the fixture's own.
  const std::string name = "quorvel-writer-" + std::to_string(::getpid()) + ".zelm";
  EXPECT_FALSE(WriteZelmFile(ZelmFilePath(name.c_str()), {{"A", "1"}}, ZelmAddSaveFailure()));
  ExpectOneError(" ERROR! There is no  ZELM_Team  directory under   \n To save the zelm file, ZELM_Team directory "
                 "should be under   ");
  EXPECT_FALSE(std::filesystem::exists("/" + name));
  EXPECT_FALSE(std::filesystem::exists(name));
  g_pConfig->teamDir = realDir;
  EXPECT_TRUE(Listing().empty());
}

// An existing file is emptied and a new one is created: no rows is a valid content, not a reason
// to skip the write.
TEST_F(ZelmWriterTest, ZeroRowsGiveAnEmptyFile) {
  PutFile("set1.zelm", "OLD value");
  EXPECT_TRUE(Write("set1.zelm", {}));
  EXPECT_EQ(std::filesystem::file_size(HostPath("set1.zelm")), 0u);
  EXPECT_TRUE(Write("new.zelm", {}));
  EXPECT_EQ(std::filesystem::file_size(HostPath("new.zelm")), 0u);
  EXPECT_EQ(Listing(), (std::vector<std::string>{"new.zelm", "set1.zelm"}));
}

// Only the value is trimmed. The name keeps its trailing blank, and with the separator that makes
// two blanks before "v".
TEST_F(ZelmWriterTest, NameIsWrittenAsTheLabelShowsIt) {
  EXPECT_TRUE(Write("set1.zelm", {{"NAME ", " v "}}));
  EXPECT_EQ(FileBytes("set1.zelm"), "NAME  v");
}

// As on Windows, the file of that name in any letter case is replaced and
// keeps the name it has on disk.
TEST_F(ZelmWriterTest, ReplacesTheExistingFileWhateverItsLetterCase) {
  PutFile("TEAM1.ZELM", "OLD value\r\nOTHER x");
  EXPECT_TRUE(Write("team1.zelm", {{"A", "1"}}));
  EXPECT_EQ(Listing(), (std::vector<std::string>{"TEAM1.ZELM"}));
  EXPECT_EQ(FileBytes("TEAM1.ZELM"), "A 1");
}

TEST_F(ZelmWriterTest, ReadOnlyFileIsLeftWhole) {
  PutFile("set1.zelm", "OLD value");
  // On a POSIX host a rename over a read-only file needs only write access to the folder, so the
  // refusal has to come from the attribute of the file itself.
  ASSERT_TRUE(SetFileAttributesA(InTeamDir("set1.zelm").c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(Write("set1.zelm", {{"A", "1"}}));
  ExpectOneError(ModifyFailure());
  EXPECT_EQ(FileBytes("set1.zelm"), "OLD value");
  EXPECT_EQ(Listing(), (std::vector<std::string>{"set1.zelm"}));
  SetFileAttributesA(InTeamDir("set1.zelm").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(ZelmWriterTest, FolderOfThatNameIsNotReplaced) {
  std::filesystem::create_directory(HostPath("set1.zelm"));
  EXPECT_FALSE(Write("set1.zelm", {{"A", "1"}}));
  ExpectOneError(ModifyFailure());
  EXPECT_TRUE(std::filesystem::is_directory(HostPath("set1.zelm")));
  EXPECT_EQ(Listing(), (std::vector<std::string>{"set1.zelm"}));
}

// A host limit on file size makes the new content fail to reach the disk
// part way through, while the old, smaller file is untouched.
TEST_F(ZelmWriterTest, WriteErrorLeavesTheOldFileAndNoTemporaryFile) {
  PutFile("set1.zelm", "OLD value");
  // 100 rows of 255 bytes and 99 line breaks of 2 make 25698 bytes, far above the limit of 1000
  // set below.
  const std::vector<ZelmRow> rows(100, ZelmRow{"NAME", CString(std::string(250, 'v'))});
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process; when it is ignored, the write over the limit returns an
  // error instead.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered, because an unprivileged process could not raise a lowered hard
  // limit again.
  rlimit small = saved;
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is checked only after the limit is restored, so that the test's own output is not
  // cut off by it.
  const bool written = Write("set1.zelm", rows);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(written);
  ExpectOneError(ModifyFailure());
  EXPECT_EQ(FileBytes("set1.zelm"), "OLD value");
  EXPECT_EQ(Listing(), (std::vector<std::string>{"set1.zelm"}));
}

// The configured team directory is gone; the file that was written into the
// folder before stays as it was and nothing is created.
TEST_F(ZelmWriterTest, MissingTeamDirectoryShowsThePanelsMessage) {
  PutFile("set1.zelm", "OLD value");
  const std::string realDir = TeamDir();
  g_pConfig->teamDir = realDir + "\\ZELM_Team";
  EXPECT_FALSE(WriteZelmFile(ZelmFilePath("set1.zelm"), {{"A", "1"}}, ZelmAddSaveFailure()));
  ExpectOneError(" ERROR! There is no  ZELM_Team  directory under " + TeamDir() +
                 "  \n To save the zelm file, ZELM_Team directory should be under " + TeamDir() + "  ");
  EXPECT_FALSE(std::filesystem::exists(HostPath("ZELM_Team")));
  g_pConfig->teamDir = realDir;
  EXPECT_EQ(FileBytes("set1.zelm"), "OLD value");
  EXPECT_EQ(Listing(), (std::vector<std::string>{"set1.zelm"}));
}

struct MessageCase {
  std::string teamDir;
  std::string modifyPlace;
};

TEST_F(ZelmWriterTest, FailureMessagesNameTheDriveOrTheWholeDirectory) {
  // Besides a normal path, these cover a directory shorter than the two characters taken for the
  // drive, an empty one, and one of 243 characters that must still appear whole in the Add
  // message.
  const std::vector<MessageCase> cases = {
      {"D:\\Teams\\ZELM_Team", "D:"},
      {"D", "D"},
      {"", ""},
      {"E:\\" + std::string(240, 'x'), "E:"},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.teamDir);
    g_pConfig->teamDir = c.teamDir;
    EXPECT_EQ(ZelmModifySaveFailure(), " ZELM_Team  directory should be under " + c.modifyPlace +
                                           "  \n To save the zelm file, ZELM_Team directory should be under " +
                                           c.modifyPlace + "  ");
    EXPECT_EQ(ZelmAddSaveFailure(), " ERROR! There is no  ZELM_Team  directory under " + c.teamDir +
                                        "  \n To save the zelm file, ZELM_Team directory should be under " +
                                        c.teamDir + "  ");
  }
}

}  // namespace

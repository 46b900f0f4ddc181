/*
 * CFileFind is run on real folders made by TempDir, through Windows patterns and host paths.
 * FindFile starts a search and FindNextFile steps to an entry, after which the getters describe
 * it. The tests check order, wildcards, the conversion of host names into the code page, and what
 * is left after a search that finds nothing.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"
#include "win/CFileFind.h"

namespace {

// What a caller of CFileFind handles: every entry reached, the last one too.
std::vector<std::string> List(const std::string& pattern) {
  std::vector<std::string> names;
  CFileFind finder;
  BOOL more = finder.FindFile(pattern.c_str());
  // FindNextFile makes the next entry current and tells whether another follows it. The name is
  // therefore read after the call even when it returned false, or the last entry would be lost.
  while (more) {
    more = finder.FindNextFile();
    names.emplace_back(finder.GetFileName());
  }
  return names;
}

class FileFind : public ::testing::Test {
 protected:
  TempDir dir;
};

// NTFS lists a folder by the names' UTF-16 code units after upper-casing,
// whatever order the host keeps: "aB" before "a_" ('B' < '_'), though a
// comparison in lower case would put "a_" first ('_' < 'b'); the é of a
// UTF-8 name (upper-cased U+00C9) after every ASCII letter.
TEST_F(FileFind, ListsTheFolderAsNtfsOrdersItWithDotsFirst) {
  dir.MakeDir("team/sub");
  for (const char* name : {"zz.zelm", "one.zelm", "Two.ZELM", "a_", "notes.txt", "aB", "plain", "\xC3\xA9t\xC3\xA9.zelm"})
    dir.Write(std::string("team/") + name, "");
  const std::vector<std::string> expected = {".",     "..",  "aB",       "a_",       "notes.txt",
                                             "one.zelm", "plain", "sub", "Two.ZELM", "zz.zelm", "\xE9t\xE9.zelm"};
  // The same listing is asked for with backslashes and then with slashes and the folder in the
  // wrong case; both must find "team".
  EXPECT_EQ(List(dir.Win("team/*.*")), expected);
  EXPECT_EQ(List(dir.Host("TEAM/*.*")), expected);
}

TEST_F(FileFind, NeverListsANameWithABackslash) {
  dir.MakeDir("team");
  dir.Write("team/a.zelm", "");
  // On the host a backslash is an ordinary character, so this is one file inside "team". Read as a
  // Windows path, its name would lead two folders up, so the listing must leave it out.
  dir.Write("team/..\\..\\evil.zelm", "");
  EXPECT_EQ(List(dir.Win("team/*.*")), (std::vector<std::string>{".", "..", "a.zelm"}));
}

TEST_F(FileFind, MatchesWindowsWildcardsWithoutRegardToCase) {
  for (const char* name : {"Team1.ZELM", "abc", "x.zelm.bak", "a.b.c"}) dir.Write(name, "");
  struct Case {
    const char* pattern;
    std::vector<std::string> names;  // in any order: readdir decides
  };
  const Case cases[] = {
      {"*.zelm", {"Team1.ZELM"}},
      {"*.*", {".", "..", "Team1.ZELM", "abc", "x.zelm.bak", "a.b.c"}},
      {"*", {".", "..", "Team1.ZELM", "abc", "x.zelm.bak", "a.b.c"}},
      {"t?AM1.*", {"Team1.ZELM"}},
      {"ABC", {"abc"}},
      {"a*c", {"abc", "a.b.c"}},
      {"*.zelm*", {"Team1.ZELM", "x.zelm.bak"}},
      {"???", {"abc"}},
      {"*.z", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> found = List(dir.Win(c.pattern));
    std::vector<std::string> expected = c.names;
    // Both sides are sorted, so only the set of names counts here.
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected) << c.pattern;
  }
}

TEST_F(FileFind, StepsOnceMoreThanItReportsAndTellsFolders) {
  dir.MakeDir("sub");
  CFileFind finder;
  ASSERT_TRUE(finder.FindFile(dir.Win("SUB").c_str()));
  EXPECT_FALSE(finder.FindNextFile());  // the one entry is also the last
  EXPECT_EQ(finder.GetFileName(), "sub");
  // The path carries the name as the folder holds it, "sub", and not the "SUB" of the pattern.
  EXPECT_EQ(finder.GetFilePath(), (dir.path() + "\\sub").c_str());
  EXPECT_TRUE(finder.IsDirectory());
  EXPECT_FALSE(finder.IsDots());
  EXPECT_FALSE(finder.FindNextFile());

  // The same finder starts a second search, which must replace the finished one.
  ASSERT_TRUE(finder.FindFile(dir.Win("*.*").c_str()));
  EXPECT_TRUE(finder.FindNextFile());
  EXPECT_TRUE(finder.IsDots());
}

TEST_F(FileFind, AMissingFolderOrNoMatchFindsNothing) {
  dir.Write("a.txt", "");
  // In turn: a folder that doesn't exist, a pattern without a match, a file used as a folder, a
  // drive letter, and a path that ends in a backslash with no pattern after it.
  for (const std::string& pattern : {dir.Win("missing/*.*"), dir.Win("*.zelm"), dir.Win("a.txt/*.*"),
                                     std::string("C:\\*.*"), dir.Win("")}) {
    CFileFind finder;
    EXPECT_FALSE(finder.FindFile(pattern.c_str())) << pattern;
    // Stepping after a failed search must be harmless: it reports no entry and leaves the name
    // empty.
    EXPECT_FALSE(finder.FindNextFile()) << pattern;
    EXPECT_EQ(finder.GetFileName(), "") << pattern;
  }
}

TEST_F(FileFind, ShowsHostNamesInTheCodePage) {
  dir.Write("caf\xC3\xA9.zelm", "");  // café in UTF-8
  dir.Write("bad\xFF.zelm", "");      // no UTF-8 at all
  std::vector<std::string> found = List(dir.Win("*.ZELM"));
  std::sort(found.begin(), found.end());
  // The two UTF-8 bytes of é become the single byte 0xE9, and the byte that isn't valid UTF-8
  // shows as a question mark.
  EXPECT_EQ(found, (std::vector<std::string>{"bad?.zelm", "caf\xE9.zelm"}));
}

TEST_F(FileFind, APatternWithoutFolderSearchesTheCurrentOne) {
  dir.Write("here.zelm", "");
  // The current folder belongs to the whole process, so it is put back before the fixture removes
  // the temporary one.
  const std::string previous = std::filesystem::current_path();
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  EXPECT_EQ(List("*.zelm"), std::vector<std::string>{"here.zelm"});
  // The three are ".", ".." and the file.
  EXPECT_EQ(List("*.*").size(), 3u);
  ASSERT_EQ(::chdir(previous.c_str()), 0);
}

}  // namespace

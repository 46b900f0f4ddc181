#include <dirent.h>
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
  while (more) {
    more = finder.FindNextFile();
    names.emplace_back(finder.GetFileName());
  }
  return names;
}

// The host's own order of the folder's entries, "." and ".." left out.
std::vector<std::string> ReaddirOrder(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

class FileFind : public ::testing::Test {
 protected:
  TempDir dir;
};

TEST_F(FileFind, ListsTheFolderInOrderWithDotsFirst) {
  dir.MakeDir("team/sub");
  for (const char* name : {"one.zelm", "Two.ZELM", "notes.txt", "plain", "zz.zelm"})
    dir.Write(std::string("team/") + name, "");
  std::vector<std::string> expected = {".", ".."};
  for (const std::string& name : ReaddirOrder(dir.Host("team"))) expected.push_back(name);
  EXPECT_EQ(List(dir.Win("team/*.*")), expected);
  EXPECT_EQ(List(dir.Host("TEAM/*.*")), expected);
}

TEST_F(FileFind, NeverListsANameWithABackslash) {
  dir.MakeDir("team");
  dir.Write("team/a.zelm", "");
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
  EXPECT_EQ(finder.GetFilePath(), (dir.path() + "\\sub").c_str());
  EXPECT_TRUE(finder.IsDirectory());
  EXPECT_FALSE(finder.IsDots());
  EXPECT_FALSE(finder.FindNextFile());

  ASSERT_TRUE(finder.FindFile(dir.Win("*.*").c_str()));
  EXPECT_TRUE(finder.FindNextFile());
  EXPECT_TRUE(finder.IsDots());
}

TEST_F(FileFind, AMissingFolderOrNoMatchFindsNothing) {
  dir.Write("a.txt", "");
  for (const std::string& pattern : {dir.Win("missing/*.*"), dir.Win("*.zelm"), dir.Win("a.txt/*.*"),
                                     std::string("C:\\*.*"), dir.Win("")}) {
    CFileFind finder;
    EXPECT_FALSE(finder.FindFile(pattern.c_str())) << pattern;
    EXPECT_FALSE(finder.FindNextFile()) << pattern;
    EXPECT_EQ(finder.GetFileName(), "") << pattern;
  }
}

TEST_F(FileFind, ShowsHostNamesInTheCodePage) {
  dir.Write("caf\xC3\xA9.zelm", "");  // café in UTF-8
  dir.Write("bad\xFF.zelm", "");      // no UTF-8 at all
  std::vector<std::string> found = List(dir.Win("*.ZELM"));
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{"bad?.zelm", "caf\xE9.zelm"}));
}

TEST_F(FileFind, APatternWithoutFolderSearchesTheCurrentOne) {
  dir.Write("here.zelm", "");
  const std::string previous = std::filesystem::current_path();
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  EXPECT_EQ(List("*.zelm"), std::vector<std::string>{"here.zelm"});
  EXPECT_EQ(List("*.*").size(), 3u);
  ASSERT_EQ(::chdir(previous.c_str()), 0);
}

}  // namespace

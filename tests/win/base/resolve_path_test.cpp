/*
 * winlayer::ResolvePath turns a Windows path into a host path, matching the names that exist on
 * disk without regard to case. The fixture lays out a small tree with mixed case, and the tables
 * pair Windows spellings with the expected host paths.
 */
#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "win/Testing.h"

namespace {

class ResolvePath : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.MakeDir("Team/Sub");
    dir.Write("Team/b.ZELM", "");
    // These two names differ only in case, so the tests need a file system that keeps them apart.
    dir.Write("Team/exact.txt", "");
    dir.Write("Team/EXACT.TXT", "");
    dir.Write("caf\xC3\xA9.zelm", "");  // café.zelm, as the host keeps it in UTF-8
  }
  TempDir dir;
};

TEST_F(ResolvePath, MatchesExistingComponentsWithoutRegardToCase) {
  struct Case {
    const char* windows;
    const char* host;
  };
  // Doubled backslashes shrink to one slash, but one at the end stays. Once a component isn't
  // found, the rest keeps its spelling, as in "missing/Sub/x.zelm".
  const Case cases[] = {
      {"Team\\b.ZELM", "Team/b.ZELM"},
      {"team\\B.zelm", "Team/b.ZELM"},
      {"TEAM/sub", "Team/Sub"},
      {"team\\\\b.zelm", "Team/b.ZELM"},
      {"team\\", "Team/"},
      {"team\\exact.txt", "Team/exact.txt"},  // an exact match wins over a case-blind one
      {"team\\EXACT.TXT", "Team/EXACT.TXT"},
      {"team\\New.Zelm", "Team/New.Zelm"},    // a new name keeps its letter case
      {"missing\\Sub\\x.zelm", "missing/Sub/x.zelm"},
      {"CAF\xC9.ZELM", "caf\xC3\xA9.zelm"},     // code-page letters fold too
  };
  for (const Case& c : cases)
    EXPECT_EQ(winlayer::ResolvePath(dir.Win(c.windows).c_str()), dir.Host(c.host)) << c.windows;
}

// Drive letters and server shares have no place on the host, so the result is empty, as it is for
// empty and null input.
TEST_F(ResolvePath, PathsOutsideThisHostNameNothing) {
  for (const char* path : {"C:\\data\\Quorvel.ini", "d:relative", "\\\\server\\share\\x", ""})
    EXPECT_EQ(winlayer::ResolvePath(path), "") << path;
  EXPECT_EQ(winlayer::ResolvePath(nullptr), "");
}

TEST_F(ResolvePath, RootAndRelativePathsStayAsTheyAre) {
  EXPECT_EQ(winlayer::ResolvePath("\\"), "/");
  EXPECT_EQ(winlayer::ResolvePath("\\nonexistent-folder\\x"), "/nonexistent-folder/x");
  EXPECT_EQ(winlayer::ResolvePath("nonexistent-folder\\x"), "nonexistent-folder/x");
}

}  // namespace

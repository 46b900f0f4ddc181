/*
 * Checks the Win32 calls that query, change, delete and move files, on a folder "team" with two
 * small files that SetUp makes anew for each test. Calls under test get Windows paths from Win, in
 * varying letter case, while results are checked through TempDir by host path, where case counts.
 * After a refused call the tests look at GetLastError first, since a later call may change it, and
 * often at the files too, which must be as before.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include <functional>
#include <string>
#include <vector>

#include "win/CFileFind.h"
#include "win/Crt.h"

#include "TempDir.h"
#include "win/Windows.h"

namespace {

class Win32Files : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.MakeDir("team");
    dir.Write("team/a.zelm", "A 1");
    dir.Write("team/b.zelm", "B 2");
  }
  std::string Win(const char* relative) const { return dir.Win(relative); }
  TempDir dir;
};

TEST_F(Win32Files, AttributesTellFoldersFilesAndReadOnly) {
  EXPECT_EQ(GetFileAttributesA(Win("TEAM").c_str()), FILE_ATTRIBUTE_DIRECTORY);
  // FILE_ATTRIBUTE_NORMAL is given only when no other attribute applies, so it is compared as a
  // whole value and not as a bit.
  EXPECT_EQ(GetFileAttributesA(Win("team\\A.ZELM").c_str()), FILE_ATTRIBUTE_NORMAL);

  EXPECT_TRUE(SetFileAttributesA(Win("team\\a.zelm").c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(GetFileAttributesA(Win("team\\a.zelm").c_str()), FILE_ATTRIBUTE_READONLY);
  struct stat info;
  ::stat(dir.Host("team/a.zelm").c_str(), &info);
  // 0222 is the write bit of owner, group and others: read-only on the Windows side must clear all
  // three on the host.
  EXPECT_EQ(info.st_mode & 0222, 0u);

  EXPECT_TRUE(SetFileAttributesA(Win("team\\a.zelm").c_str(), FILE_ATTRIBUTE_NORMAL));
  EXPECT_EQ(GetFileAttributesA(Win("team\\a.zelm").c_str()), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(Win32Files, MissingNamesReportWhichPartIsMissing) {
  struct Case {
    std::string path;
    DWORD error;
  };
  // A missing last component gives ERROR_FILE_NOT_FOUND; a missing folder before it, or the drive
  // C:, gives ERROR_PATH_NOT_FOUND.
  const Case cases[] = {
      {Win("team\\missing.zelm"), ERROR_FILE_NOT_FOUND},
      {Win("nofolder\\x.zelm"), ERROR_PATH_NOT_FOUND},
      {"C:\\team\\a.zelm", ERROR_PATH_NOT_FOUND},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetFileAttributesA(c.path.c_str()), INVALID_FILE_ATTRIBUTES) << c.path;
    EXPECT_EQ(GetLastError(), c.error) << c.path;
    EXPECT_FALSE(DeleteFileA(c.path.c_str())) << c.path;
    EXPECT_EQ(GetLastError(), c.error) << c.path;
  }
}

TEST_F(Win32Files, DeleteRemovesFilesButNotReadOnlyOnesOrFolders) {
  EXPECT_TRUE(DeleteFileA(Win("Team\\A.Zelm").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_FALSE(dir.Exists("team/a.zelm"));

  dir.MakeReadOnly("team/b.zelm");
  EXPECT_FALSE(DeleteFileA(Win("team\\b.zelm").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_EQ(dir.Read("team/b.zelm"), "B 2");

  // A folder is refused with the same error as a read-only file, so the code alone does not tell
  // the two apart.
  EXPECT_FALSE(DeleteFileA(Win("team").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_TRUE(dir.Exists("team"));
}

TEST_F(Win32Files, MoveReplacesOnlyWhenAskedAndNeverAReadOnlyFile) {
  // Flags 0 ask for a plain move, which must not touch a target that exists.
  EXPECT_FALSE(MoveFileExA(Win("team\\a.zelm").c_str(), Win("team\\b.zelm").c_str(), 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_EQ(dir.Read("team/b.zelm"), "B 2");

  dir.MakeReadOnly("team/b.zelm");
  // MOVEFILE_REPLACE_EXISTING does not override the read-only attribute of the target. Both files
  // must survive the refusal, the source included.
  EXPECT_FALSE(MoveFileExA(Win("team\\a.zelm").c_str(), Win("team\\b.zelm").c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_EQ(dir.Read("team/b.zelm"), "B 2");
  EXPECT_EQ(dir.Read("team/a.zelm"), "A 1");

  ::chmod(dir.Host("team/b.zelm").c_str(), 0644);
  EXPECT_TRUE(MoveFileExA(Win("team\\a.zelm").c_str(), Win("team\\b.zelm").c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_FALSE(dir.Exists("team/a.zelm"));
  EXPECT_EQ(dir.Read("team/b.zelm"), "A 1");
}

TEST_F(Win32Files, MovedFileTakesTheNameAsWritten) {
  // Replacing a file whose name differs in case, and renaming in place.
  EXPECT_TRUE(MoveFileExA(Win("team\\a.zelm").c_str(), Win("team\\B.Zelm").c_str(), MOVEFILE_REPLACE_EXISTING));
  // Exists tells letter case apart, so this shows that the old entry b.zelm is gone and not merely
  // found under its new name B.Zelm.
  EXPECT_FALSE(dir.Exists("team/b.zelm"));
  EXPECT_EQ(dir.Read("team/B.Zelm"), "A 1");

  EXPECT_TRUE(MoveFileExA(Win("team\\b.zelm").c_str(), Win("team\\TEAM1.ZELM").c_str(), 0));
  // Source and target are the same file when case is ignored. That is not a clash with an existing
  // target, so the rename works without MOVEFILE_REPLACE_EXISTING.
  EXPECT_TRUE(MoveFileExA(Win("team\\team1.zelm").c_str(), Win("team\\Team1.zelm").c_str(), 0));
  EXPECT_FALSE(dir.Exists("team/TEAM1.ZELM"));
  EXPECT_EQ(dir.Read("team/Team1.zelm"), "A 1");
}

TEST_F(Win32Files, MoveFromAMissingFileFails) {
  // The replace flag concerns only the target; a missing source still fails, and no empty c.zelm
  // may be left behind.
  EXPECT_FALSE(MoveFileExA(Win("team\\none.zelm").c_str(), Win("team\\c.zelm").c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(dir.Exists("team/c.zelm"));
}

// Host names outside the code page list with "?" (日本.zelm as "??.zelm"),
// but a wildcard is no character of a name: as on Windows, every call but
// the last component of a search pattern refuses it and touches nothing.
TEST_F(Win32Files, AWildcardInAPathNamesNoFile) {
  dir.Write("team/\xE6\x97\xA5\xE6\x9C\xAC.zelm", "JA 1");  // 日本.zelm
  dir.Write("team/\xE4\xB8\xAD\xE6\x96\x87.zelm", "ZH 2");  // 中文.zelm
  // The host folder really has a question mark in its name, so a literal comparison would find it.
  // GetTempFileNameA must refuse "te?m" all the same and create nothing inside.
  dir.MakeDir("te?m");
  const std::string listed = Win("team\\??.zelm");
  const std::string other = Win("team\\*.zelm");
  char temp[MAX_PATH] = {};
  struct Call {
    const char* what;
    // Returns true when the call reports failure in its own way: a FALSE, a null, a 0 or
    // INVALID_FILE_ATTRIBUTES.
    std::function<bool()> fails;
  };
  const std::vector<Call> calls = {
      {"GetFileAttributesA", [&] { return GetFileAttributesA(listed.c_str()) == INVALID_FILE_ATTRIBUTES; }},
      {"SetFileAttributesA", [&] { return !SetFileAttributesA(listed.c_str(), FILE_ATTRIBUTE_READONLY); }},
      {"DeleteFileA", [&] { return !DeleteFileA(other.c_str()); }},
      {"MoveFileExA from", [&] { return !MoveFileExA(listed.c_str(), Win("team\\c.zelm").c_str(), 0); }},
      {"MoveFileExA onto",
       [&] { return !MoveFileExA(Win("team\\a.zelm").c_str(), listed.c_str(), MOVEFILE_REPLACE_EXISTING); }},
      {"fopen r", [&] { return crt::fopen(listed.c_str(), "r") == nullptr; }},
      {"fopen w", [&] { return crt::fopen(listed.c_str(), "w") == nullptr; }},
      {"GetTempFileNameA", [&] { return GetTempFileNameA(Win("te?m").c_str(), "zlm", 0, temp) == 0; }},
  };
  for (const Call& call : calls) {
    // Without this successful call, ERROR_INVALID_NAME left by the round before could pass for the
    // error of this one.
    ASSERT_NE(GetFileAttributesA(Win("team\\a.zelm").c_str()), INVALID_FILE_ATTRIBUTES);  // clears the error
    EXPECT_TRUE(call.fails()) << call.what;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_NAME)) << call.what;
  }
  // The refused calls include a delete, moves and an open with "w", so the contents are compared
  // and not just the names.
  EXPECT_EQ(dir.Read("team/\xE6\x97\xA5\xE6\x9C\xAC.zelm"), "JA 1");
  EXPECT_EQ(dir.Read("team/\xE4\xB8\xAD\xE6\x96\x87.zelm"), "ZH 2");
  EXPECT_EQ(dir.Read("team/a.zelm"), "A 1");
  EXPECT_FALSE(dir.Exists("team/c.zelm"));
  EXPECT_TRUE(std::filesystem::is_empty(dir.Host("te?m")));
  // Only the last component of a search pattern is a pattern.
  CFileFind finder;
  // Here the question marks stand in the last component, where they do act as wildcards.
  EXPECT_TRUE(finder.FindFile(listed.c_str()));
  EXPECT_FALSE(finder.FindFile(Win("te?m\\*.*").c_str()));
}

TEST_F(Win32Files, UnsupportedMoveFlagsEndTheProcess) {
  // An unsupported flag stops the process instead of returning FALSE, so a caller cannot mistake
  // it for an ordinary file error.
  EXPECT_DEATH(MoveFileExA(Win("team\\a.zelm").c_str(), Win("x").c_str(), 0x2 /* COPY_ALLOWED */),
               "MoveFileExA: flags 0x2 are not supported");
}

}  // namespace

/*
 * Checks how GetTempFileNameA forms names and when it creates files, with a TempDir that each test
 * gets anew.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "TempDir.h"
#include "win/Testing.h"
#include "win/Windows.h"

namespace {

class TempFileName : public ::testing::Test {
 protected:
  TempDir dir;
};

TEST_F(TempFileName, CreatesANewEmptyFileWithAShortPrefix) {
  char first[MAX_PATH];
  char second[MAX_PATH];
  ASSERT_NE(GetTempFileNameA(dir.path().c_str(), "zelm", 0, first), 0u);
  ASSERT_NE(GetTempFileNameA((dir.path() + "\\").c_str(), "zelm", 0, second), 0u);
  // The folder path is escaped before it joins the pattern, since its backslashes and dots would
  // otherwise act as regex syntax. The prefix "zelm" is cut to its first three letters, hence zel.
  const std::regex expected(std::regex_replace(dir.path(), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                            R"(\\zel[0-9A-F]{1,4}\.tmp)");
  EXPECT_TRUE(std::regex_match(first, expected)) << first;
  EXPECT_TRUE(std::regex_match(second, expected)) << second;
  EXPECT_NE(std::string(first), second);
  for (const char* name : {first, second}) {
    EXPECT_EQ(GetFileAttributesA(name), FILE_ATTRIBUTE_NORMAL) << name;
    EXPECT_EQ(dir.Read(std::string(name).substr(dir.path().size() + 1)), "") << name;
  }
}

TEST_F(TempFileName, AGivenNumberOnlyFormsTheName) {
  char name[MAX_PATH];
  EXPECT_EQ(GetTempFileNameA(dir.path().c_str(), "ab", 0x1F, name), 0x1Fu);
  EXPECT_EQ(std::string(name), dir.path() + "\\ab1F.tmp");
  // Only number 0 creates the file; with 0x1F the caller gets a name that may or may not be free.
  EXPECT_FALSE(dir.Exists("ab1F.tmp"));
}

TEST_F(TempFileName, FailsWithoutItsFolder) {
  char name[MAX_PATH] = "";
  EXPECT_EQ(GetTempFileNameA(dir.Win("missing").c_str(), "zel", 0, name), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  // A folder name of MAX_PATH characters leaves no room for a file name, so the length is reported
  // before any lookup.
  EXPECT_EQ(GetTempFileNameA(std::string(MAX_PATH, 'x').c_str(), "zel", 0, name), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BUFFER_OVERFLOW));
}

}  // namespace

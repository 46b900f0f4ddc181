#include "teamsets/ZelmFileExists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "team_dir_fixture.h"

namespace {

class ZelmFileExistsTest : public TeamDirTest {};

struct NameCase {
  const char* name;
  bool taken;
};

// Every entry counts by its name less five characters, whatever it is.
TEST_F(ZelmFileExistsTest, NameIsTakenByAnyEntryLessFiveCharacters) {
  PutFile("TEAM1.ZELM", "A 1");
  std::filesystem::create_directory(HostPath("team2.zelm"));
  PutFile("abcd.txt", "");
  PutFile("set_3.zelm", "");
  const std::vector<NameCase> cases = {
      {"team1", true}, {"Team1", true},  {"team2", true}, {"abc", true},    {"ABC", true}, {"set_3", true},
      {"team", false}, {"team10", false}, {"abcd", false}, {"set_", false}, {"x", false},
  };
  for (const NameCase& c : cases) EXPECT_EQ(ZelmFileExists(c.name), c.taken) << c.name;
  EXPECT_TRUE(m_boxes.empty());
}

// An entry of five characters or fewer leaves no name to take.
TEST_F(ZelmFileExistsTest, ShortEntryTakesNoName) {
  PutFile("a.zl", "");
  PutFile("b", "");
  EXPECT_FALSE(ZelmFileExists("a"));
  EXPECT_FALSE(ZelmFileExists("b"));
}

TEST_F(ZelmFileExistsTest, EmptyOrMissingDirectoryTakesNoName) {
  EXPECT_FALSE(ZelmFileExists("team1"));
  g_pConfig->teamDir += "\\missing";
  EXPECT_FALSE(ZelmFileExists("team1"));
  EXPECT_TRUE(m_boxes.empty());
}

// More than a hundred entries and names far beyond 99 characters.
TEST_F(ZelmFileExistsTest, ManyEntriesAndLongNamesAreAllCompared) {
  for (int i = 0; i < 150; ++i) PutFile("set" + std::to_string(i) + ".zelm", "");
  const std::string longName(133, 'L');
  PutFile(longName + ".zelm", "");
  EXPECT_TRUE(ZelmFileExists("set149"));
  EXPECT_TRUE(ZelmFileExists("set0"));
  EXPECT_TRUE(ZelmFileExists(longName.c_str()));
  EXPECT_FALSE(ZelmFileExists(longName.substr(0, 99).c_str()));
}

// A team directory longer than 95 characters is searched whole.
TEST_F(ZelmFileExistsTest, LongTeamDirectoryIsSearchedWhole) {
  const std::string deep = std::string(60, 'd') + "/" + std::string(60, 'e');
  std::filesystem::create_directories(HostPath(deep));
  g_pConfig->teamDir = WindowsForm(HostPath(deep).string());
  ASSERT_GT(TeamDir().size(), 95u);
  PutFile("team1.zelm", "");
  EXPECT_TRUE(ZelmFileExists("team1"));
  // A cut pattern would have searched the folder above instead.
  EXPECT_FALSE(ZelmFileExists(std::string(55, 'e').c_str()));
}

}  // namespace

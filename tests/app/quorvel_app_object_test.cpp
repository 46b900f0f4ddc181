// The application object in the test process, with an action of the test's
// own in place of the main dialog.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "TempDir.h"
#include "TestFiles.h"
#include "app/QuorvelApp.h"
#include "data/Records.h"
#include "dialog/QuorvelButton.h"
#include "toolkit/ProToolkit.h"

namespace {

int g_presses = 0;
int g_endedDuringAction = -1;

}  // namespace

// Calls the host from the action, as the dialog does; with the host gone
// the call ends the session at once, yet the action goes on to its end.
int OnQuorvelButton(void*, int) {
  ++g_presses;
  ProMdl model = nullptr;
  ProMdlCurrentGet(&model);
  g_endedDuringAction = g_bHostEnded;
  return 0;
}

namespace {

class AppObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteText(dir_ / "part.prt", "kind part\n");
    setenv("PATH", (std::string(HOST_DIR) + ":/usr/bin:/bin").c_str(), 1);
    setenv("PROE_SESSION", (dir_ / "session.txt").c_str(), 1);
    setenv("WAIT_FRPROE", "10", 1);
    unsetenv("PROE_RECORD");
    g_bHostEnded = 0;
    g_presses = 0;
    g_endedDuringAction = -1;
  }

  void Script(const std::string& text) { WriteText(dir_ / "session.txt", text); }

  TempDir m_temp{"app_object"};
  const std::filesystem::path dir_ = m_temp.folder();
};

TEST_F(AppObjectTest, TheLoopServesPicksUntilTheHostEndsAndExitInstanceReleasesTheConfig) {
  Script("open " + (dir_ / "part.prt").string() + "\npick part QUORVEL\npick part QUORVEL\nend\n");
  g_pConfig = std::make_unique<ConfigPaths>();
  EXPECT_EQ(theApp.InitInstance(), FALSE);
  EXPECT_EQ(g_bHostEnded, 1);
  EXPECT_EQ(g_presses, 2);
  EXPECT_EQ(g_endedDuringAction, 0);
  EXPECT_EQ(theApp.ExitInstance(), 0);
  EXPECT_EQ(g_pConfig, nullptr);
}

TEST_F(AppObjectTest, TheButtonOfEachMenuRunsTheSameAction) {
  const std::string record = (dir_ / "record.txt").string();
  setenv("PROE_RECORD", record.c_str(), 1);
  WriteText(dir_ / "frame.asm", "kind assembly\n");
  WriteText(dir_ / "frame.drw", "kind drawing\n");
  Script("open " + (dir_ / "part.prt").string() + "\npick part QUORVEL\n" +
         "open " + (dir_ / "frame.asm").string() + "\npick assembly QUORVEL\n" +
         "open " + (dir_ / "frame.drw").string() + "\npick drawing QUORVEL\n");
  EXPECT_EQ(theApp.InitInstance(), FALSE);
  EXPECT_EQ(g_presses, 3);
  std::ifstream in(record);
  std::string line, picks;
  while (std::getline(in, line)) {
    if (line.rfind("Pick ", 0) == 0 || line.rfind("MenubuttonActionSet ", 0) == 0) picks += line + "\n";
  }
  EXPECT_EQ(picks,
            "MenubuttonActionSet menu=\"part\" button=\"QUORVEL\" action=1 -> status=0\n"
            "MenubuttonActionSet menu=\"assembly\" button=\"QUORVEL\" action=2 -> status=0\n"
            "MenubuttonActionSet menu=\"drawing\" button=\"QUORVEL\" action=3 -> status=0\n"
            "Pick menu=\"part\" button=\"QUORVEL\" action=1 -> result=0\n"
            "Pick menu=\"assembly\" button=\"QUORVEL\" action=2 -> result=0\n"
            "Pick menu=\"drawing\" button=\"QUORVEL\" action=3 -> result=0\n");
  theApp.ExitInstance();
}

TEST_F(AppObjectTest, ExitInstanceWithoutAPressHasNothingToRelease) {
  Script("end\n");
  EXPECT_EQ(theApp.InitInstance(), FALSE);
  EXPECT_EQ(g_presses, 0);
  EXPECT_EQ(theApp.ExitInstance(), 0);
  EXPECT_EQ(g_pConfig, nullptr);
}

TEST_F(AppObjectTest, AnEndDuringTheActionEndsTheLoopOnlyAfterTheActionReturns) {
  // This host picks the button and dies at the action's first call.
  std::filesystem::create_directories(dir_ / "bin");
  std::filesystem::create_symlink(FAKE_HOST_PATH, dir_ / "bin" / "proe2001");
  setenv("PATH", (dir_ / "bin").c_str(), 1);
  setenv("FAKE_HOST_MODE", "pick-die", 1);
  EXPECT_EQ(theApp.InitInstance(), FALSE);
  EXPECT_EQ(g_presses, 1);
  EXPECT_EQ(g_endedDuringAction, 1) << "the handler ran inside the action's call";
  EXPECT_EQ(theApp.ExitInstance(), 0);
}

TEST_F(AppObjectTest, AFailedStartPrintsTheStatusAndExitsWithOne) {
  setenv("PATH", "/nonexistent", 1);
  EXPECT_EXIT(theApp.InitInstance(), ::testing::ExitedWithCode(1), "");
}

}  // namespace

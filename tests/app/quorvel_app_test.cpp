// The whole program: quorvel with the built proe2001 on PATH, driven by a
// session script. The button's action has tests of its own; these sessions
// do not pick it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "HostRecord.h"
#include "ProcessRun.h"
#include "TempDir.h"
#include "TestFiles.h"

namespace {

const char kPart[] = "kind part\nmaterial STEEL\nstring PART_NO A-100\n";
const char kAssembly[] = "kind assembly\nstring ASSY_NO X-1\n";
const char kDrawing[] = "kind drawing\nstring DRAW_NO D-7\n";

class QuorvelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Write("part.prt", kPart);
    Write("frame.asm", kAssembly);
    Write("frame.drw", kDrawing);
    env_ = {
        {"PATH", std::string(HOST_DIR) + ":/usr/bin:/bin"},
        {"PROE_SESSION", (dir_ / "session.txt").string()},
        {"PROE_RECORD", (dir_ / "record.txt").string()},
        {"WAIT_FRPROE", "10"},
        {"PROTK_TEXT_DIR", std::nullopt},
    };
  }

  void Write(const std::string& name, const std::string& text) { WriteText(dir_ / name, text); }

  RunResult Run(const std::string& script) {
    Write("session.txt", script);
    return RunProgram({.program = QUORVEL_PATH, .dir = dir_, .env = env_});
  }

  // A stand-in for proe2001 made of a shell script, first on PATH.
  void FakeHost(const std::string& body) {
    std::filesystem::create_directories(dir_ / "bin");
    const auto path = dir_ / "bin" / "proe2001";
    WriteText(path, "#!/bin/sh\n" + body + "\n");
    chmod(path.c_str(), 0755);
    env_["PATH"] = (dir_ / "bin").string() + ":/usr/bin:/bin";
  }

  std::string Record() const { return ReadText(dir_ / "record.txt"); }

  TempDir m_temp{"quorvel_test"};
  const std::filesystem::path dir_ = m_temp.folder();
  Environment env_;
};

TEST_F(QuorvelTest, WithoutProe2001OnPathTheStartFails) {
  env_["PATH"] = "/nonexistent";
  RunResult r = Run("end\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "Error starting Pro/ENGINEER:  -1\n");
}

TEST_F(QuorvelTest, AHostThatExitsAtOnceFailsTheStart) {
  FakeHost("exit 0");
  RunResult r = Run("end\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "Error starting Pro/ENGINEER:  -19\n");
}

TEST_F(QuorvelTest, AHostThatNeverConnectsFailsTheStartAfterWaitFrproe) {
  FakeHost("exec sleep 30");
  env_["WAIT_FRPROE"] = "1";
  RunResult r = Run("end\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "Error starting Pro/ENGINEER:  -19\n");
  EXPECT_LT(r.seconds, 2.5);
}

TEST_F(QuorvelTest, WithoutASessionScriptTheHostRefusesAndTheStartFails) {
  env_["PROE_SESSION"] = std::nullopt;
  RunResult r = Run("end\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "Error starting Pro/ENGINEER:  -19\n");
  EXPECT_NE(r.err.find("host: error: PROE_SESSION is not set: there is no session to run\n"), std::string::npos)
      << r.err;
}

TEST_F(QuorvelTest, TheProgramRegistersTheButtonInEachMenuAndEndEndsIt) {
  RunResult r = Run("open part.prt\nshow\nopen frame.asm\nshow\nopen frame.drw\nshow\nend\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "host: kind part\nhost: material STEEL\nhost: string PART_NO A-100\n"
            "host: kind assembly\nhost: string ASSY_NO X-1\n"
            "host: kind drawing\nhost: string DRAW_NO D-7\n");
  EXPECT_EQ(Record(),
            std::string(kStartRecord) +
            "End\n");
}

TEST_F(QuorvelTest, TheEndOfTheScriptEndsTheSessionToo) {
  RunResult r = Run("open part.prt\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(Record().substr(Record().size() - 4), "End\n");
}

TEST_F(QuorvelTest, QuitEndsTheProgramAtOnceWithExitCodeZero) {
  RunResult r = Run("open part.prt\nquit\nshow\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Record().substr(Record().size() - 5), "Quit\n");
}

TEST_F(QuorvelTest, AHostThatAbortsLetsTheProgramEndCleanlyWithinASecond) {
  RunResult r = Run("open part.prt\nabort\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_LT(r.seconds, 1.0);
  EXPECT_EQ(Record().substr(Record().size() - 6), "abort\n");
}

TEST_F(QuorvelTest, ABadLineIsReportedAndNothingElseIsDisturbed) {
  Write("broken.prt", "kind part\nstring " + std::string(40, 'N') + " v\n");
  RunResult r = Run("open broken.prt\nopen part.prt\nshow\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "host: error: line 1: broken.prt:2: name '" + std::string(40, 'N') +
                       "' is longer than 31 characters\n");
  EXPECT_EQ(r.out, "host: kind part\nhost: material STEEL\nhost: string PART_NO A-100\n");
}

}  // namespace

/*
 * ToolkitStartHost is tried with commands that can't run and with hosts that exit, stay silent or
 * speak another protocol version. Each of these starts must fail, within a time bound where
 * waiting matters. A failed start must also leave the client able to start again.
 */
#include <chrono>

#include "fake_host_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST_F(FakeHostTest, ACommandThatCannotBeStartedFails) {
  // A bare command name is looked up in PATH, so this makes the first start find nothing; the
  // second names a path directly.
  setenv("PATH", "/nonexistent", 1);
  EXPECT_NE(ToolkitStartHost("proe2001", nullptr), PRO_TK_NO_ERROR);
  EXPECT_NE(ToolkitStartHost("/nonexistent/proe2001", nullptr), PRO_TK_NO_ERROR);
  EXPECT_EQ(ToolkitStartHost(nullptr, nullptr), PRO_TK_BAD_INPUTS);
}

TEST_F(FakeHostTest, AHostThatExitsAtOnceFails) {
  auto start = Clock::now();
  EXPECT_NE(StartFake("exit"), PRO_TK_NO_ERROR);
  // Well under the 5 seconds of WAIT_FRPROE from SetUp, so the start must notice the exit instead
  // of waiting out the limit.
  EXPECT_LT(SecondsSince(start), 2.0);
}

TEST_F(FakeHostTest, AHostThatNeverConnectsFailsAfterWaitFrproeSeconds) {
  setenv("WAIT_FRPROE", "1", 1);
  auto start = Clock::now();
  EXPECT_NE(StartFake("silent"), PRO_TK_NO_ERROR);
  const double waited = SecondsSince(start);
  EXPECT_GE(waited, 0.9);
  EXPECT_LT(waited, 2.0);
}

TEST_F(FakeHostTest, AHostOfAnotherProtocolFails) {
  EXPECT_NE(StartFake("bad-hello"), PRO_TK_NO_ERROR);
}

TEST_F(FakeHostTest, AFailedStartLeavesNoSessionAndAnotherStartMayFollow) {
  ASSERT_NE(StartFake("exit"), PRO_TK_NO_ERROR);
  ProMdl model = nullptr;
  EXPECT_EQ(ProMdlCurrentGet(&model), PRO_TK_COMM_ERROR);
  EXPECT_EQ(ToolkitProcessEvents(), PRO_TK_COMM_ERROR);
  EXPECT_EQ(g_terminations, 0) << "no session began, so none ends";
  ASSERT_EQ(StartFake("idle"), PRO_TK_NO_ERROR);
  EXPECT_NE(StartFake("idle"), PRO_TK_NO_ERROR) << "a second host while one runs";
}

}  // namespace

/*
 * The client's event loop runs against a fake host process that goes idle, ends the session, dies
 * or stops answering. StartFake picks the behaviour, ToolkitProcessEvents serves what arrives, and
 * the fixture's handler records how often and why the session ended. Cases in which the client
 * process itself must exit run as gtest death tests, in a child whose exit code tells the outcome.
 */
#include <sys/resource.h>

#include <chrono>

#include "fake_host_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

// User and system time of the whole process, with microseconds scaled to seconds; time spent
// asleep doesn't count.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST_F(FakeHostTest, TheLoopStaysIdleWhileTheHostSendsNothing) {
  ASSERT_EQ(StartFake("idle"), PRO_TK_NO_ERROR);
  const auto start = Clock::now();
  const double cpu = CpuSeconds();
  // 25 calls of about 20 ms make about 0.5 s of wall time. Little CPU time over the same span
  // shows that the calls block instead of spinning.
  for (int i = 0; i < 25; ++i) EXPECT_EQ(ToolkitProcessEvents(), PRO_TK_NO_ERROR);
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_GE(wall, 0.4) << "each call waits about 20 ms";
  EXPECT_LT(wall, 1.5);
  EXPECT_LT(CpuSeconds() - cpu, 0.1);
  EXPECT_EQ(g_terminations, 0);
}

TEST_F(FakeHostTest, TheEndOfTheSessionRunsTheHandlerInsideTheLoop) {
  ASSERT_EQ(StartFake("end"), PRO_TK_NO_ERROR);
  // LoopUntilEnded returns the number of calls made, so a result of 100 would mean that the limit
  // stopped it and not the handler.
  EXPECT_LT(LoopUntilEnded(100), 100);
  EXPECT_EQ(g_terminations, 1);
  EXPECT_EQ(g_lastReason, PROTERM_EXIT);
  EXPECT_EQ(ToolkitProcessEvents(), PRO_TK_COMM_ERROR);
  EXPECT_EQ(g_terminations, 1) << "the handler runs once";
}

TEST_F(FakeHostTest, AHostThatVanishesEndsTheSessionWithinASecond) {
  ASSERT_EQ(StartFake("die"), PRO_TK_NO_ERROR);
  const auto start = Clock::now();
  LoopUntilEnded(1000);
  EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 1.0);
  EXPECT_EQ(g_terminations, 1);
  EXPECT_EQ(g_lastReason, PROTERM_ABNORMAL);
  // Later calls fail at once instead of waiting on a dead host.
  ProMdl model = nullptr;
  EXPECT_EQ(ProMdlCurrentGet(&model), PRO_TK_COMM_ERROR);
}

TEST_F(FakeHostTest, QuitEndsTheProcessWithExitCodeZero) {
  // The codes keep the outcomes apart: 2 for a failed start, 3 for a loop that ran out, 0 only if
  // the toolkit ended the process on Quit.
  EXPECT_EXIT(
      {
        if (StartFake("quit") != PRO_TK_NO_ERROR) std::exit(2);
        LoopUntilEnded(1000);
        std::exit(3);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(FakeHostWithoutHandler, TheEndOfTheSessionEndsTheProcess) {
  // The child runs this test alone in a fresh process, where no handler is set.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("FAKE_HOST_MODE", "end", 1);
        if (ToolkitStartHost(FAKE_HOST_PATH, nullptr) != PRO_TK_NO_ERROR) std::exit(2);
        for (int i = 0; i < 1000; ++i) ToolkitProcessEvents();
        std::exit(3);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(FakeHostWithoutHandler, AnEndBeforeTheHandlerReachesItWhenItIsSet) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The failed ProMdlCurrentGet notices the lost host while no handler is set, so the reason has
  // to be kept until one is. Adding 10 to the reason keeps this exit apart from the codes 2, 3 and
  // 4 of the earlier steps.
  EXPECT_EXIT(
      {
        setenv("FAKE_HOST_MODE", "vanish", 1);
        if (ToolkitStartHost(FAKE_HOST_PATH, nullptr) != PRO_TK_NO_ERROR) std::exit(2);
        ProMdl model = nullptr;
        if (ProMdlCurrentGet(&model) != PRO_TK_COMM_ERROR) std::exit(3);
        ToolkitSetTerminationHandler([](int reason) -> int { std::exit(10 + reason); });
        std::exit(4);
      },
      ::testing::ExitedWithCode(10 + PROTERM_ABNORMAL), "");
}

// The action of a pick calls the host, which dies before it answers.
int g_callStatus = 0;
// Runs inside ToolkitProcessEvents, so its request is nested in the handling of the pick. The
// status goes to a global because the test can't see the return value of the inner call.
int CallTheHost(ProAppData, int) {
  ProMdl model = nullptr;
  g_callStatus = ProMdlCurrentGet(&model);
  return 0;
}

TEST_F(FakeHostTest, AHostThatDiesDuringAnActionFailsTheCallAndEndsTheSession) {
  ASSERT_EQ(StartFake("pick-die"), PRO_TK_NO_ERROR);
  // The button must be registered before the loop runs: the fake host remembers the action number
  // from this request and sends it back in its pick.
  ASSERT_EQ(ProMenubuttonActionSet("part", "QUORVEL", CallTheHost, nullptr, 0), PRO_TK_NO_ERROR);
  LoopUntilEnded(100);
  EXPECT_EQ(g_callStatus, PRO_TK_COMM_ERROR);
  EXPECT_EQ(g_terminations, 1);
}

TEST_F(FakeHostTest, AHostThatNeverAnswersEndsTheSessionAfterWaitFrproe) {
  // Replaces the 5 seconds that SetUp has just written, so it has to come after SetUp and before
  // the start.
  setenv("WAIT_FRPROE", "1", 1);
  ASSERT_EQ(StartFake("mute"), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProMenubuttonActionSet("part", "QUORVEL", CallTheHost, nullptr, 0), PRO_TK_NO_ERROR);
  const auto start = Clock::now();
  LoopUntilEnded(100);
  // One second of waiting plus some slack; a wait of the fixture's 5 seconds would fail here.
  EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 3.0);
  EXPECT_EQ(g_callStatus, PRO_TK_COMM_ERROR);
  EXPECT_EQ(g_terminations, 1);
}

}  // namespace

// The scripted driver takes one line per wait for input; a script that
// ends while a window waits, or a run without a script, ends the program
// with exit code 3 rather than waiting for ever.
#include <gtest/gtest.h>

#include "ScriptRun.h"

namespace {

using uitest::kMainOpened;
using uitest::RunScript;

TEST(ScriptDriver, EndsWhenTheScriptEndsWhileAWindowWaits) {
  const uitest::ScriptCase cases[] = {
      {"", "line 1: the script ended while dialog 200 \"Test Main\" waits for input"},
      {"# nothing\n\n", "line 3: the script ended while dialog 200 \"Test Main\" waits for input"},
      {"click 1004\n", "line 2: the script ended while dialog 220 \"Child\" waits for input"},
      {"click \"Ask\"\n", "line 2: the script ended while message box \"TEST\" \"Really ask?\" waits for input"},
  };
  for (const uitest::ScriptCase& c : cases) {
    const uitest::ScriptRun run = RunScript(c.script);
    EXPECT_EQ(run.exitCode, 3) << c.script;
    EXPECT_EQ(run.err, "ui: error: " + c.expected + "\n") << c.script;
  }
}

TEST(ScriptDriver, WithoutAScriptTheFirstWaitEndsTheProgram) {
  const uitest::ScriptRun run = RunScript(std::nullopt);
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.out, kMainOpened);
  EXPECT_EQ(run.err,
            "ui: error: no input: set UI_SCRIPT to a script of user actions, or run from a terminal (dialog 200 "
            "\"Test Main\" waits for "
            "input)\n");
}

TEST(ScriptDriver, WarnsOfLinesThatWereNeverReached) {
  const uitest::ScriptRun run = RunScript("key escape\n\nclick 1\nclick 2\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, kMainOpened + "dialog 200 ended IDCANCEL\n");
  EXPECT_EQ(run.err, "ui: warning: line 3: the program ended before this line\n");
}

}  // namespace

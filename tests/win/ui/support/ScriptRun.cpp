/*
 * Starts the test program once per script and compares what it wrote with what a test expects. A
 * script's text goes into a temporary file whose path travels in UI_SCRIPT, while RunScriptFile
 * hands over a path as it stands. Both ways meet in Run, and the two Expect functions go through
 * RunScript, so that each case gets a fresh process.
 */
#include "ScriptRun.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "TestFiles.h"

namespace uitest {
namespace {

std::string TempPath(const char* what) {
  // mkstemp replaces the X's in place and creates the file, so the name is already taken when it
  // is returned.
  std::string pattern = testing::TempDir() + "winui_" + what + "_XXXXXX";
  const int fd = mkstemp(pattern.data());
  if (fd < 0) ADD_FAILURE() << "cannot make a temporary file";
  close(fd);
  return pattern;
}

// The test program's own variables are the script and the flow; the rest
// of the test's environment passes as it is.
ScriptRun Run(const std::optional<std::string>& scriptPath, const std::string& flow) {
#ifndef WINUI_SCRIPT_APP
  ADD_FAILURE() << "the test program winui_script_app was not built";
  return {};
#else
  ProgramStart start{.program = WINUI_SCRIPT_APP};
  start.env["UI_SCRIPT"] = scriptPath;
  // An empty flow becomes nullopt, which unsets the variable instead of setting it to "".
  start.env["UI_TEST_FLOW"] = flow.empty() ? std::nullopt : std::optional<std::string>(flow);
  return RunProgram(start);
#endif
}

}  // namespace

ScriptRun RunScript(const std::optional<std::string>& script, const std::string& flow) {
  if (!script) return Run(std::nullopt, flow);
  const std::string path = TempPath("script");
  WriteText(path, *script);
  ScriptRun run = Run(path, flow);
  // The run's exit code is in hand, so the program no longer needs the file.
  std::remove(path.c_str());
  return run;
}

ScriptRun RunScriptFile(const std::string& path, const std::string& flow) { return Run(path, flow); }

void ExpectTranscripts(const std::vector<ScriptCase>& cases, const std::string& ending) {
  for (const ScriptCase& c : cases) {
    const ScriptRun run = RunScript(c.script);
    EXPECT_EQ(run.exitCode, 0) << c.script;
    EXPECT_EQ(run.err, "") << c.script;
    EXPECT_EQ(run.out, kMainOpened + c.expected + ending) << c.script;
  }
}

void ExpectErrors(const std::vector<ScriptCase>& cases, const std::string& shown) {
  for (const ScriptCase& c : cases) {
    const ScriptRun run = RunScript(c.script);
    EXPECT_EQ(run.exitCode, 3) << c.script;
    EXPECT_EQ(run.out, kMainOpened + shown) << c.script;
    EXPECT_EQ(run.err, "ui: error: " + c.expected + "\n") << c.script;
  }
}

}  // namespace uitest

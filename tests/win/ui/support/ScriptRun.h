#pragma once
// Scripted runs of the test program (tests/win/ui/scripted): it is started
// as the system's program would be, with UI_SCRIPT naming a script, and
// what it wrote and its exit code are collected.
#include <optional>
#include <string>
#include <vector>

#include "ProcessRun.h"

namespace uitest {

// Its `out` is the transcript.
using ScriptRun = RunResult;

// Runs the test program with the script in a file named by UI_SCRIPT; with
// no script, UI_SCRIPT is unset. `flow` is the program's UI_TEST_FLOW.
ScriptRun RunScript(const std::optional<std::string>& script, const std::string& flow = "");

// Runs it with UI_SCRIPT set to the path as given.
ScriptRun RunScriptFile(const std::string& path, const std::string& flow = "");

// The first line of every run of the main test dialog.
inline const std::string kMainOpened = "dialog 200 \"Test Main\" opened\n";

struct ScriptCase {
  const char* script;
  std::string expected;  // the transcript after kMainOpened, or the error
};

// Each script runs to the end with exit code 0, nothing on standard error,
// and the transcript kMainOpened + expected + `ending`.
void ExpectTranscripts(const std::vector<ScriptCase>& cases, const std::string& ending = "");

// Each script ends with exit code 3, the transcript kMainOpened + `shown`
// and `ui: error: ` + expected on standard error.
void ExpectErrors(const std::vector<ScriptCase>& cases, const std::string& shown = "");

}  // namespace uitest

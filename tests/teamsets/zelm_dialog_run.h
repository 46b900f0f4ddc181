#pragma once
// Scripted runs of the ZELM dialogs: the test program zelm_dialogs_app
// opens the dialogs with UI_SCRIPT as the person's steps; a test checks its
// transcript, its exit code and the files of the team directory.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ProcessRun.h"
#include "TestFiles.h"
#include "team_dir_fixture.h"

struct DialogRun {
  int exitCode = -1;
  std::vector<std::string> lines;  // the transcript
  std::string errors;              // standard error
};

class ZelmDialogTest : public TeamDirTest {
 protected:
  // Runs the dialogs (blank-separated: add, modify, delete) with the script
  // and the team names of zelm_table.
  DialogRun Run(const std::string& dialogs, const std::string& script, const std::string& names = "") {
    const std::string scriptPath = m_hostDir + "-run.script";
    WriteText(scriptPath, script);
    // Of the test's own environment only what finds programs and temporary
    // files and sets up the sanitizers passes, so that nothing else set for
    // the test run reaches the dialogs.
    ProgramStart start{.program = ZELM_DIALOGS_APP,
                       .env = OnlyInherited({"ASAN_OPTIONS", "UBSAN_OPTIONS", "PATH", "TMPDIR"})};
    start.env["UI_SCRIPT"] = scriptPath;
    start.env["ZELM_TEST_DIALOGS"] = dialogs;
    start.env["ZELM_TEST_TEAM_DIR"] = RunTeamDir();
    start.env["ZELM_TEST_NAMES"] = names;
    start.env["ZELM_TEST_REMOVE_ON_OPEN"] = m_removeOnOpen;
    start.env["ZELM_TEST_FAIL_READ"] = m_failRead;
    const RunResult result = RunProgram(start);
    std::remove(scriptPath.c_str());
    DialogRun run;
    run.exitCode = result.exitCode;
    std::istringstream out(result.out);
    for (std::string line; std::getline(out, line);) run.lines.push_back(line);
    run.errors = result.err;
    return run;
  }

  // Runs from now on name this team directory (one that may not exist).
  void UseTeamDir(const std::string& teamDir) { m_runTeamDir = teamDir; }
  std::string RunTeamDir() const { return m_runTeamDir.value_or(TeamDir()); }
  // In runs from now on, this file of the team directory is deleted once
  // the Modify or Delete dialog has opened, as another user of the folder
  // would.
  void RemoveOnOpen(const std::string& fileName) { m_removeOnOpen = fileName; }
  // In runs from now on, the nth line read from a text file fails with an
  // I/O error.
  void FailRead(int nth) { m_failRead = std::to_string(nth); }

  // A text as the transcript writes it between its quotes.
  static std::string Escaped(const std::string& text) {
    std::string out;
    for (const char ch : text) {
      switch (ch) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '"': out += "\\\""; break;
        default: out += ch;
      }
    }
    return out;
  }

  // Transcript lines as the layer writes them.
  static std::string Opened(int templateId, int blanks, const std::string& title) {
    return "dialog " + std::to_string(templateId) + " \"" + std::string(static_cast<std::size_t>(blanks), ' ') +
           title + "\" opened";
  }
  static std::string Ended(int templateId) { return "dialog " + std::to_string(templateId) + " ended IDOK"; }
  static std::string Box(const std::string& icon, const std::string& buttons, const std::string& text,
                         const std::string& answer) {
    return "box \"QUORVEL\" " + icon + " " + buttons + " \"" + Escaped(text) + "\" -> " + answer;
  }

  // The lines of the transcript that begin with `prefix`, in order.
  static std::vector<std::string> LinesStarting(const DialogRun& run, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : run.lines)
      if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
  }

  // The dump lines of one control of the transcript, after their indent.
  static std::vector<std::string> ControlLines(const DialogRun& run, const std::string& kindAndId) {
    std::vector<std::string> found;
    for (const std::string& line : run.lines) {
      const std::size_t start = line.find_first_not_of(' ');
      if (start != std::string::npos && start > 0 && line.compare(start, kindAndId.size() + 1, kindAndId + " ") == 0)
        found.push_back(line.substr(start));
    }
    return found;
  }

 private:
  std::optional<std::string> m_runTeamDir;
  std::string m_removeOnOpen;
  std::string m_failRead;
};

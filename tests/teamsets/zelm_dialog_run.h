#pragma once
// Scripted runs of the ZELM dialogs: the test program zelm_dialogs_app
// opens the dialogs with UI_SCRIPT as the person's steps; a test checks its
// transcript, its exit code and the files of the team directory.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "team_dir_fixture.h"

extern char** environ;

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
    const std::string base = m_hostDir + "-run";
    WriteText(base + ".script", script);
    std::vector<std::string> env = {"UI_SCRIPT=" + base + ".script", "ZELM_TEST_DIALOGS=" + dialogs,
                                    "ZELM_TEST_TEAM_DIR=" + RunTeamDir(), "ZELM_TEST_NAMES=" + names,
                                    "ZELM_TEST_REMOVE_ON_OPEN=" + m_removeOnOpen};
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      if (entry.rfind("ASAN_OPTIONS=", 0) == 0 || entry.rfind("UBSAN_OPTIONS=", 0) == 0 ||
          entry.rfind("PATH=", 0) == 0 || entry.rfind("TMPDIR=", 0) == 0)
        env.push_back(entry);
    }
    DialogRun run;
    run.exitCode = Spawn(env, base + ".out", base + ".err");
    std::istringstream out(ReadText(base + ".out"));
    for (std::string line; std::getline(out, line);) run.lines.push_back(line);
    run.errors = ReadText(base + ".err");
    for (const char* ext : {".script", ".out", ".err"}) std::remove((base + ext).c_str());
    return run;
  }

  // Runs from now on name this team directory (one that may not exist).
  void UseTeamDir(const std::string& teamDir) { m_runTeamDir = teamDir; }
  const std::string& RunTeamDir() const { return m_runTeamDir.empty() ? TeamDir() : m_runTeamDir; }
  // In runs from now on, this file of the team directory is deleted once
  // the Modify dialog has opened, as another user of the folder would.
  void RemoveOnOpen(const std::string& fileName) { m_removeOnOpen = fileName; }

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
  std::string m_runTeamDir;
  std::string m_removeOnOpen;

  static void WriteText(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
  }

  static std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  static int Spawn(const std::vector<std::string>& env, const std::string& out, const std::string& err) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    char program[] = ZELM_DIALOGS_APP;
    char* argv[] = {program, nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
};

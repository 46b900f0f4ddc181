#include "ScriptRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace uitest {
namespace {

std::string TempPath(const char* what) {
  std::string pattern = testing::TempDir() + "winui_" + what + "_XXXXXX";
  const int fd = mkstemp(pattern.data());
  if (fd < 0) ADD_FAILURE() << "cannot make a temporary file";
  close(fd);
  return pattern;
}

std::string ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The environment of the test, without the program's own variables.
std::vector<std::string> BaseEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "UI_SCRIPT=", 10) != 0 && std::strncmp(*e, "UI_TEST_FLOW=", 13) != 0) env.emplace_back(*e);
  }
  return env;
}

ScriptRun Run(const std::optional<std::string>& scriptPath, const std::string& flow) {
#ifndef WINUI_SCRIPT_APP
  ADD_FAILURE() << "the test program winui_script_app was not built";
  return {};
#else
  std::vector<std::string> env = BaseEnvironment();
  if (scriptPath) env.push_back("UI_SCRIPT=" + *scriptPath);
  if (!flow.empty()) env.push_back("UI_TEST_FLOW=" + flow);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  const std::string outPath = TempPath("out"), errPath = TempPath("err");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_TRUNC, 0);
  std::string program = WINUI_SCRIPT_APP;
  char* argv[] = {program.data(), nullptr};
  pid_t pid = 0;
  ScriptRun run;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  } else {
    ADD_FAILURE() << "cannot start " << program;
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = ReadAll(outPath);
  run.err = ReadAll(errPath);
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  return run;
#endif
}

}  // namespace

ScriptRun RunScript(const std::optional<std::string>& script, const std::string& flow) {
  if (!script) return Run(std::nullopt, flow);
  const std::string path = TempPath("script");
  std::ofstream(path, std::ios::binary) << *script;
  ScriptRun run = Run(path, flow);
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

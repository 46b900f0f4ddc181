#include "ProcessRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include "TestFiles.h"

extern char** environ;

namespace {

std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// The test's environment with the changes made.
std::vector<std::string> EnvironmentWith(Environment changes) {
  changes.try_emplace("DISPLAY", std::nullopt);
  std::vector<std::string> entries;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    if (changes.count(NameOf(entry)) == 0) entries.push_back(std::move(entry));
  }
  for (const auto& [name, value] : changes) {
    if (value) entries.push_back(name + "=" + *value);
  }
  return entries;
}

// The null-ended array of pointers that a new program takes.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// A fresh temporary file for one output stream of the program, removed
// once the run is over.
class CaptureFile {
 public:
  explicit CaptureFile(const std::string& stream)
      : m_path((std::filesystem::temp_directory_path() / ("testrun-" + stream + "-XXXXXX")).string()),
        m_fd(mkostemp(m_path.data(), O_CLOEXEC)) {
    if (m_fd < 0) ADD_FAILURE() << "cannot make a file for the program's standard " << stream;
  }
  ~CaptureFile() {
    if (m_fd < 0) return;
    close(m_fd);
    std::remove(m_path.c_str());
  }
  CaptureFile(const CaptureFile&) = delete;
  CaptureFile& operator=(const CaptureFile&) = delete;

  int fd() const { return m_fd; }
  std::string Bytes() const { return m_fd < 0 ? std::string() : ReadText(m_path); }

 private:
  std::string m_path;
  int m_fd;
};

// Starts the program with its standard output and error in the files; its
// process id, or -1.
pid_t Start(const ProgramStart& start, const CaptureFile& out, const CaptureFile& err) {
  std::vector<std::string> args = {start.program};
  args.insert(args.end(), start.arguments.begin(), start.arguments.end());
  std::vector<std::string> env = EnvironmentWith(start.env);
  const std::vector<char*> argv = Pointers(args);
  const std::vector<char*> envp = Pointers(env);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out.fd(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.fd(), STDERR_FILENO);
  if (!start.dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, start.dir.c_str());
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, start.program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    ADD_FAILURE() << "cannot start " << start.program << ": " << std::strerror(failed);
    return -1;
  }
  return pid;
}

// Waits for the program to end, and kills it at the time limit; its exit
// code, or -1 when a signal ended it.
int WaitFor(pid_t pid, double limitSeconds) {
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(limitSeconds));
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) != pid) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

Environment OnlyInherited(const std::vector<std::string>& kept) {
  Environment changes;
  for (char** e = environ; *e; ++e) {
    const std::string name = NameOf(*e);
    if (std::find(kept.begin(), kept.end(), name) == kept.end()) changes[name] = std::nullopt;
  }
  return changes;
}

struct RunningProgram::Files {
  CaptureFile out{"output"};
  CaptureFile err{"error"};
  std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
};

RunningProgram::RunningProgram(const ProgramStart& start) : m_start(start), m_files(std::make_unique<Files>()) {
  m_pid = Start(start, m_files->out, m_files->err);
}

RunningProgram::~RunningProgram() {
  if (m_pid <= 0 || m_waited) return;
  kill(m_pid, SIGKILL);
  waitpid(m_pid, nullptr, 0);
}

RunResult RunningProgram::Wait() {
  RunResult result;
  if (m_pid > 0 && !m_waited) result.exitCode = WaitFor(m_pid, m_start.limitSeconds);
  m_waited = true;
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_files->began).count();
  result.out = m_files->out.Bytes();
  result.err = m_files->err.Bytes();
  return result;
}

RunResult RunProgram(const ProgramStart& start) { return RunningProgram(start).Wait(); }

// Starting the host: the command is looked up through PATH and gets the
// connection on two fixed descriptors, which PROTK_PIPE names. The host
// connects by sending Hello.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Session.h"

extern char** environ;

namespace {

constexpr int kHostReadFd = 3;
constexpr int kHostWriteFd = 4;
constexpr int kDefaultWaitSeconds = 200;
constexpr int kMaxWaitSeconds = 2000;

// WAIT_FRPROE: whole seconds; a value that is not a positive number gives
// the default, one above the maximum the maximum.
int WaitSeconds() {
  const char* text = std::getenv("WAIT_FRPROE");
  if (!text || !*text) return kDefaultWaitSeconds;
  char* end = nullptr;
  errno = 0;
  long seconds = std::strtol(text, &end, 10);
  if (*end != '\0' || seconds <= 0) return kDefaultWaitSeconds;
  if (errno == ERANGE || seconds > kMaxWaitSeconds) return kMaxWaitSeconds;
  return static_cast<int>(seconds);
}

// A pipe whose ends lie above the descriptors the child gets, so that the
// child's dup2 never meets one of them in place.
bool MakePipe(int ends[2]) {
  int raw[2];
  if (pipe2(raw, O_CLOEXEC) != 0) return false;
  for (int i = 0; i < 2; ++i) {
    ends[i] = fcntl(raw[i], F_DUPFD_CLOEXEC, 10);
    close(raw[i]);
  }
  if (ends[0] >= 0 && ends[1] >= 0) return true;
  if (ends[0] >= 0) close(ends[0]);
  if (ends[1] >= 0) close(ends[1]);
  return false;
}

std::vector<std::string> HostEnvironment(const char* textDir) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "PROTK_PIPE=", 11) == 0 || std::strncmp(*e, "PROTK_TEXT_DIR=", 15) == 0) continue;
    env.emplace_back(*e);
  }
  env.push_back("PROTK_PIPE=" + std::to_string(kHostReadFd) + "," + std::to_string(kHostWriteFd));
  if (textDir && *textDir) env.push_back(std::string("PROTK_TEXT_DIR=") + textDir);
  return env;
}

int Spawn(const char* command, const char* textDir, int toHost, int fromHost, pid_t& pid) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toHost, kHostReadFd);
  posix_spawn_file_actions_adddup2(&actions, fromHost, kHostWriteFd);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> env = HostEnvironment(textDir);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string name(command);
  char* argv[] = {name.data(), nullptr};
  int rc = posix_spawnp(&pid, command, &actions, &attr, argv, envp.data());
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  return rc;
}

void StopHost(pid_t pid) {
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

ProError ToolkitStartHost(const char* command, const char* textDir) {
  auto& session = toolkit::Session::Current();
  if (session.Active()) return PRO_TK_GENERAL_ERROR;
  if (!command || !*command) return PRO_TK_BAD_INPUTS;
  // Windows has no SIGPIPE: a write to a pipe whose reader is gone fails
  // with an error, and the toolkit treats it as the end of the session.
  struct sigaction old{};
  if (sigaction(SIGPIPE, nullptr, &old) == 0 && old.sa_handler == SIG_DFL) signal(SIGPIPE, SIG_IGN);

  int toHost[2], fromHost[2];
  if (!MakePipe(toHost)) return PRO_TK_GENERAL_ERROR;
  if (!MakePipe(fromHost)) {
    close(toHost[0]);
    close(toHost[1]);
    return PRO_TK_GENERAL_ERROR;
  }
  pid_t pid = -1;
  int rc = Spawn(command, textDir, toHost[0], fromHost[1], pid);
  close(toHost[0]);
  close(fromHost[1]);
  auto channel = std::make_unique<wire::Channel>(fromHost[0], toHost[1]);
  if (rc != 0) {
    std::fprintf(stderr, "toolkit: cannot start %s: %s\n", command, std::strerror(rc));
    return PRO_TK_GENERAL_ERROR;
  }

  const int waitMs = WaitSeconds() * 1000;
  wire::Frame frame;
  auto result = channel->Receive(waitMs, frame);
  if (result == wire::Channel::Result::kTimeout) {
    std::fprintf(stderr, "toolkit: %s did not connect within %d seconds\n", command, waitMs / 1000);
    StopHost(pid);
    return PRO_TK_COMM_ERROR;
  }
  auto message = result == wire::Channel::Result::kMessage ? wire::Decode(frame) : std::nullopt;
  auto* hello = message ? std::get_if<wire::Hello>(&*message) : nullptr;
  if (!hello || hello->version != wire::kProtocolVersion) {
    std::fprintf(stderr, "toolkit: %s ended or failed before it connected\n", command);
    StopHost(pid);
    return PRO_TK_COMM_ERROR;
  }
  session.Attach(std::move(channel), pid, waitMs);
  return PRO_TK_NO_ERROR;
}

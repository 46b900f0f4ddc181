// proe2001: the stand-in CAD host. The toolkit starts it with the
// connection on the descriptors that PROTK_PIPE names; it connects, runs the
// session script that PROE_SESSION names, and exits when the session ends.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "HostSession.h"
#include "Menus.h"

namespace {

bool ConnectionFds(int& readFd, int& writeFd) {
  const char* text = std::getenv("PROTK_PIPE");
  return text && std::sscanf(text, "%d,%d", &readFd, &writeFd) == 2 && readFd >= 0 && writeFd >= 0;
}

int Fail(const std::string& reason) {
  std::fprintf(stderr, "host: error: %s\n", host::Printable(reason).c_str());
  return 1;
}

}  // namespace

int main() {
  // The program may end at any moment; a write to it then fails instead of
  // ending the host.
  signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> lines;
  std::string error;
  if (!host::ReadSessionScript(lines, error)) return Fail(error);
  int readFd = -1, writeFd = -1;
  if (!ConnectionFds(readFd, writeFd)) return Fail("not started by a toolkit application (PROTK_PIPE is not set)");
  host::Record record;
  if (!record.OpenFromEnvironment(error)) return Fail(error);

  wire::Channel channel(readFd, writeFd);
  if (!channel.Send(wire::Hello{})) return Fail("the program is gone before the session began");
  record.Line(host::FormatMessage(wire::Hello{}));
  host::HostState state(host::MenuFolder());
  host::HostSession session(state, channel, record);
  return session.Run(lines);
}

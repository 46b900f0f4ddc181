// A host that misbehaves on purpose, for the client's tests. FAKE_HOST_MODE
// picks what it does:
//   silent      never connects
//   exit        exits at once
//   bad-hello   connects with another protocol version
//   idle        connects and then sends nothing until the program lets go
//   die         connects, waits until the program waits for events, exits
//   end         connects, ends the session, waits until the program lets go
//   quit        connects and asks the toolkit to end the program
//   pick-die    connects, picks the button last given an action, and exits
//               at the first request that the action makes
//   mute        the same, but it never answers that request
//   vanish      connects and exits at once
// Until it picks, it accepts every menu file and every button action.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "wire/Channel.h"

namespace {

int g_lastAction = 0;

bool Await(wire::Channel& channel, wire::MessageId id) {
  wire::Frame frame;
  while (channel.Receive(-1, frame) == wire::Channel::Result::kMessage) {
    if (frame.id == id) return true;
    auto message = wire::Decode(frame);
    if (!message) continue;
    if (auto* set = std::get_if<wire::MenubuttonActionSet>(&*message)) {
      g_lastAction = set->action;
      channel.Send(wire::Status{0});
    } else if (std::holds_alternative<wire::MenuFileRegister>(*message) ||
               std::holds_alternative<wire::MenuAuxfileRegister>(*message)) {
      channel.Send(wire::MenuRegistered{0, 1});
    }
  }
  return false;
}

void Drain(wire::Channel& channel) {
  wire::Frame frame;
  while (channel.Receive(-1, frame) == wire::Channel::Result::kMessage) {
  }
}

}  // namespace

int main() {
  signal(SIGPIPE, SIG_IGN);
  const char* env = std::getenv("FAKE_HOST_MODE");
  const std::string mode = env ? env : "";
  if (mode == "silent") {
    sleep(60);
    return 0;
  }
  if (mode == "exit") return 3;
  wire::Channel channel(3, 4);
  channel.Send(wire::Hello{mode == "bad-hello" ? wire::kProtocolVersion + 1 : wire::kProtocolVersion});
  if (mode == "vanish") return 0;
  if (mode == "idle" || mode == "bad-hello") {
    Drain(channel);
  } else if (mode == "die") {
    Await(channel, wire::MessageId::Ready);
  } else if (mode == "end" || mode == "quit") {
    Await(channel, wire::MessageId::Ready);
    if (mode == "end") {
      channel.Send(wire::End{});
    } else {
      channel.Send(wire::Quit{});
    }
    Drain(channel);
  } else if (mode == "pick-die" || mode == "mute") {
    Await(channel, wire::MessageId::Ready);
    channel.Send(wire::Pick{"part", "QUORVEL", g_lastAction});
    wire::Frame frame;
    channel.Receive(-1, frame);
    if (mode == "mute") sleep(60);
  }
  return 0;
}

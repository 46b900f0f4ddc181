#include "Session.h"

#include <signal.h>
#include <sys/wait.h>
#include <time.h>

#include <cstdio>

namespace toolkit {

Session& Session::Current() {
  static Session session;
  return session;
}

void Session::Attach(std::unique_ptr<wire::Channel> channel, pid_t host, int replyTimeoutMs) {
  m_channel = std::move(channel);
  m_host = host;
  m_replyTimeoutMs = replyTimeoutMs;
  m_endNoticed = false;
  m_handlerRan = false;
  readyAnnounced = false;
  m_pending.clear();
  ForgetModels();
  ForgetMenuActions();
}

std::optional<wire::AnyMessage> Session::Receive(int timeoutMs) {
  if (!m_channel) return std::nullopt;
  wire::Frame frame;
  switch (m_channel->Receive(timeoutMs, frame)) {
    case wire::Channel::Result::kTimeout:
      return std::nullopt;
    case wire::Channel::Result::kClosed:
      Lost();
      return std::nullopt;
    case wire::Channel::Result::kMessage:
      break;
  }
  auto message = wire::Decode(frame);
  if (!message) Lost();
  return message;
}

std::optional<wire::AnyMessage> Session::NextEvent(int timeoutMs) {
  if (!m_pending.empty()) {
    auto message = std::move(m_pending.front());
    m_pending.pop_front();
    return message;
  }
  return Receive(timeoutMs);
}

void Session::Ended(int reason) {
  if (m_endNoticed) return;
  m_endNoticed = true;
  m_endReason = reason;
  m_pending.clear();
  if (m_handler) {
    m_handlerRan = true;
    m_handler(reason);
  }
}

void Session::SetTerminationHandler(ProTerminationAction handler) {
  m_handler = handler;
  if (m_endNoticed && !m_handlerRan) {
    m_handlerRan = true;
    m_handler(m_endReason);
  }
}

void Session::LetGo() {
  m_channel.reset();
  Reap();
}

void Session::Lost() {
  m_channel.reset();
  Ended(PROTERM_ABNORMAL);
  Reap();
}

void Session::Unanswered() {
  std::fprintf(stderr, "toolkit: the host did not answer; the session is over\n");
  if (m_host > 0) kill(m_host, SIGKILL);
  Lost();
}

// A host that has let go exits at once; waiting a little keeps it from
// lingering as a zombie, without ever holding the program up for long.
void Session::Reap() {
  if (m_host <= 0) return;
  for (int tries = 0; tries < 50; ++tries) {
    pid_t done = waitpid(m_host, nullptr, WNOHANG);
    if (done == m_host || done < 0) {
      m_host = -1;
      return;
    }
    timespec pause{0, 10'000'000};
    nanosleep(&pause, nullptr);
  }
}

}  // namespace toolkit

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
  channel_ = std::move(channel);
  host_ = host;
  replyTimeoutMs_ = replyTimeoutMs;
  endNoticed_ = false;
  handlerRan_ = false;
  readyAnnounced = false;
  pending_.clear();
  ForgetModels();
  ForgetMenuActions();
}

std::optional<wire::AnyMessage> Session::Receive(int timeoutMs) {
  if (!channel_) return std::nullopt;
  wire::Frame frame;
  switch (channel_->Receive(timeoutMs, frame)) {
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
  if (!pending_.empty()) {
    auto message = std::move(pending_.front());
    pending_.pop_front();
    return message;
  }
  return Receive(timeoutMs);
}

void Session::Ended(int reason) {
  if (endNoticed_) return;
  endNoticed_ = true;
  endReason_ = reason;
  pending_.clear();
  if (handler_) {
    handlerRan_ = true;
    handler_(reason);
  }
}

void Session::SetTerminationHandler(ProTerminationAction handler) {
  handler_ = handler;
  if (endNoticed_ && !handlerRan_) {
    handlerRan_ = true;
    handler_(endReason_);
  }
}

void Session::LetGo() {
  channel_.reset();
  Reap();
}

void Session::Lost() {
  channel_.reset();
  Ended(PROTERM_ABNORMAL);
  Reap();
}

void Session::Unanswered() {
  std::fprintf(stderr, "toolkit: the host did not answer; the session is over\n");
  if (host_ > 0) kill(host_, SIGKILL);
  Lost();
}

// A host that has let go exits at once; waiting a little keeps it from
// lingering as a zombie, without ever holding the program up for long.
void Session::Reap() {
  if (host_ <= 0) return;
  for (int tries = 0; tries < 50; ++tries) {
    pid_t done = waitpid(host_, nullptr, WNOHANG);
    if (done == host_ || done < 0) {
      host_ = -1;
      return;
    }
    timespec pause{0, 10'000'000};
    nanosleep(&pause, nullptr);
  }
}

}  // namespace toolkit

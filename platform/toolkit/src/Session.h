#pragma once
// The connection to the running host and everything the client keeps for
// it. One session per process; the toolkit calls reach it through Current().
#include <sys/types.h>

#include <deque>
#include <memory>
#include <optional>
#include <variant>

#include "toolkit/ProToolkit.h"
#include "wire/Channel.h"

namespace toolkit {

class Session {
 public:
  static Session& Current();

  void Attach(std::unique_ptr<wire::Channel> channel, pid_t host, int replyTimeoutMs);
  bool Active() const { return m_channel != nullptr; }

  // Sends a request and waits for its answer. Events that arrive meanwhile
  // wait for the event loop; a host that is gone ends the session and gives
  // nothing.
  template <typename Request>
  std::optional<wire::ReplyOf<Request>> Call(const Request& request);

  template <typename M>
  bool Send(const M& message) {
    if (!m_channel) return false;
    if (m_channel->Send(message)) return true;
    Lost();
    return false;
  }

  // The next event from the host, waiting up to timeoutMs; nothing on a
  // timeout or when the session has ended.
  std::optional<wire::AnyMessage> NextEvent(int timeoutMs);

  // The host ended the session: the handler runs at once, the connection is
  // let go once no toolkit call is waiting on it (LetGo).
  void Ended(int reason);
  bool EndNoticed() const { return m_endNoticed; }
  void LetGo();

  // An end that came before the handler reaches it as soon as it is set.
  void SetTerminationHandler(ProTerminationAction handler);
  bool HasHandler() const { return m_handler != nullptr; }
  bool readyAnnounced = false;

 private:
  Session() = default;
  std::optional<wire::AnyMessage> Receive(int timeoutMs);
  void Lost();
  void Unanswered();
  void Reap();

  std::unique_ptr<wire::Channel> m_channel;
  pid_t m_host = -1;
  int m_replyTimeoutMs = 0;
  bool m_endNoticed = false;
  int m_endReason = PROTERM_EXIT;
  bool m_handlerRan = false;
  ProTerminationAction m_handler = nullptr;
  std::deque<wire::AnyMessage> m_pending;
};

template <typename Request>
std::optional<wire::ReplyOf<Request>> Session::Call(const Request& request) {
  static_assert(wire::kIsRequest<Request>);
  if (!Send(request)) return std::nullopt;
  while (m_channel) {
    auto message = Receive(m_replyTimeoutMs);
    if (!message) {
      if (m_channel) Unanswered();
      break;
    }
    if (auto* reply = std::get_if<wire::ReplyOf<Request>>(&*message)) return std::move(*reply);
    if (std::holds_alternative<wire::End>(*message)) {
      Ended(PROTERM_EXIT);
    } else if (std::holds_alternative<wire::Pick>(*message) || std::holds_alternative<wire::Quit>(*message)) {
      m_pending.push_back(std::move(*message));
    } else {
      Lost();
    }
  }
  return std::nullopt;
}

// The host's number of a model handle, or -1 for a handle it never gave.
int ModelNumber(ProMdl model);
ProMdl ModelHandle(int number);
void ForgetModels();

// Runs the action set for a button; PRO_TK_E_NOT_FOUND for an action that
// was never set.
int RunMenuAction(int action);
void ForgetMenuActions();

}  // namespace toolkit

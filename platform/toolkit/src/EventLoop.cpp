// The program's side of the host's events: a pick runs its action here, the
// end of the session the termination handler, a quit ends the process.
#include <time.h>

#include <cstdio>
#include <cstdlib>

#include "Session.h"

namespace {

// How long one call waits for the host before it returns to the program.
constexpr int kSliceMs = 20;

void IdleSlice() {
  timespec pause{0, kSliceMs * 1'000'000L};
  nanosleep(&pause, nullptr);
}

void Serve(toolkit::Session& session, const wire::AnyMessage& event) {
  if (auto* pick = std::get_if<wire::Pick>(&event)) {
    int result = toolkit::RunMenuAction(pick->action);
    session.readyAnnounced = false;
    session.Send(wire::ActionDone{result});
  } else if (std::holds_alternative<wire::End>(event)) {
    session.Ended(PROTERM_EXIT);
    session.LetGo();
  } else if (std::holds_alternative<wire::Quit>(event)) {
    std::fflush(nullptr);
    std::exit(0);
  } else {
    std::string_view name = wire::MessageName(wire::IdOf(event));
    std::fprintf(stderr, "toolkit: the host sent %.*s, which is no event; the session is over\n",
                 static_cast<int>(name.size()), name.data());
    session.Ended(PROTERM_ABNORMAL);
    session.LetGo();
  }
}

}  // namespace

ProError ToolkitProcessEvents() {
  auto& session = toolkit::Session::Current();
  if (session.Active() && session.EndNoticed()) session.LetGo();
  if (session.EndNoticed() && !session.HasHandler()) {
    // Nothing in the program would notice the end, so its loop would go on
    // for ever; the toolkit ends the process instead.
    std::fflush(nullptr);
    std::exit(0);
  }
  if (!session.Active()) {
    IdleSlice();
    return PRO_TK_COMM_ERROR;
  }
  if (!session.readyAnnounced) session.readyAnnounced = session.Send(wire::Ready{});
  auto event = session.NextEvent(kSliceMs);
  if (event) Serve(session, *event);
  return session.Active() ? PRO_TK_NO_ERROR : PRO_TK_COMM_ERROR;
}

ProError ToolkitSetTerminationHandler(ProTerminationAction handler) {
  if (!handler) return PRO_TK_BAD_INPUTS;
  toolkit::Session::Current().SetTerminationHandler(handler);
  return PRO_TK_NO_ERROR;
}

#pragma once
// Runs a session script against the program. Each line is trimmed; blank
// lines and # lines are skipped:
//   open FILE            load a model file and make it the current model
//   pick MENU BUTTON     pick a button of the current model's menu
//   show                 print the current model, each line after "host: "
//   end                  end the session (also the end of the script)
//   quit                 ask the toolkit to end the program's process
//   abort                exit at once, without notice
// A line that cannot be done is reported as "host: error: line N: reason"
// on standard error, control bytes escaped, and the session goes on.
#include <string>
#include <string_view>
#include <vector>

#include "Record.h"
#include "Server.h"
#include "wire/Channel.h"

namespace host {

class HostSession {
 public:
  HostSession(HostState& state, wire::Channel& channel, Record& record)
      : m_state(state), m_channel(channel), m_record(record), m_server(state) {}

  // Runs the lines and ends the session; the host's exit code.
  int Run(const std::vector<std::string>& lines);

 private:
  enum class Outcome { kNext, kEnded, kGone };
  Outcome Line(int lineNo, std::string_view line);
  std::string Open(std::string_view file);
  Outcome Pick(int lineNo, std::string_view args);
  std::string Show();
  Outcome SendEvent(const wire::Pick* pick, bool quit);
  Outcome EndSession(bool quit);

  // Serves the program until it is ready for an event, until the action of
  // a pick returns, or until it lets go; false when it is gone.
  bool AwaitReady();
  bool AwaitActionDone(int& result);
  void AwaitLetGo();
  bool Pump();

  HostState& m_state;
  wire::Channel& m_channel;
  Record& m_record;
  Server m_server;
  bool m_ready = false;
  bool m_actionDone = false;
  int m_actionResult = 0;
};

// Reads the script that PROE_SESSION names; false, with the reason, when
// there is none or it cannot be read (a folder, a read error).
bool ReadSessionScript(std::vector<std::string>& lines, std::string& error);

// The text with its control bytes written \xNN, so that a bad session line
// cannot move the terminal's cursor or hide the rest of an error line.
std::string Printable(std::string_view text);

}  // namespace host

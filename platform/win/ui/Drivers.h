#pragma once
// The UI drivers of this layer: the scripted one (UI_SCRIPT), the one for
// a person at a terminal, and the one for a run without input, which ends
// the program at the first wait.
#include <cstddef>
#include <istream>
#include <ostream>
#include <string>

#include "Script.h"
#include "win/internal/Screen.h"

namespace winlayer::script {

class ScriptDriver : public UiDriver {
 public:
  explicit ScriptDriver(Script script);
  // Says which lines were never reached: a script that does not match
  // what the program showed is worth knowing about.
  ~ScriptDriver() override;
  void WaitForInput() override;

 private:
  Script m_script;
  std::size_t m_next = 0;
};

// Asks a person at each wait: shows what waits for input, prompts, and
// takes one line of the script language. A line the screen cannot take is
// reported and asked for again; the end of the input ends the program.
class TerminalDriver : public UiDriver {
 public:
  TerminalDriver(std::istream& in, std::ostream& out, std::ostream& err);
  void WaitForInput() override;

 private:
  struct Shown {
    const void* window = nullptr;  // the box or the dialog's handle
    int changes = -1;
    bool operator==(const Shown&) const = default;
  };
  void ShowScreen();
  Action ReadAction();
  void Report(const std::string& problem);

  std::istream& m_in;
  std::ostream& m_out;
  std::ostream& m_err;
  int m_changes = 0;  // actions done so far that may have changed the screen
  Shown m_shown;      // what the person last saw
};

class NoInputDriver : public UiDriver {
 public:
  void WaitForInput() override;
};

// What waits for input now, for messages: a message box, a dialog, or the
// program itself.
std::string WaitingWindow();

// Ends the program: stdout is flushed, `ui: error: ` and the message go to
// standard error, the exit code is 3.
[[noreturn]] void Fail(const std::string& message);

}  // namespace winlayer::script

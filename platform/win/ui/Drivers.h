#pragma once
// The UI drivers of this layer: the scripted one (UI_SCRIPT) and the one
// for a run without input, which ends the program at the first wait.
#include <cstddef>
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

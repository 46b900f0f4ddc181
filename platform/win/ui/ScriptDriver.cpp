#include <cstdio>
#include <cstdlib>
#include <utility>

#include "Actions.h"
#include "Drivers.h"
#include "Dump.h"
#include "MessageBoxes.h"

namespace winlayer::script {

ScriptDriver::ScriptDriver(Script script) : m_script(std::move(script)) {}

ScriptDriver::~ScriptDriver() {
  if (m_next >= m_script.actions.size()) return;
  std::fflush(stdout);
  std::fprintf(stderr, "ui: warning: line %d: the program ended before this line\n",
               m_script.actions[m_next].line);
  std::fflush(stderr);
}

void ScriptDriver::WaitForInput() {
  if (m_next >= m_script.actions.size())
    Fail("line " + std::to_string(m_script.endLine) + ": the script ended while " + WaitingWindow() +
         " waits for input");
  // The line is taken before it runs: its handlers may open windows whose
  // own loops take the lines after it.
  const Action action = m_script.actions[m_next++];
  if (auto problem = Perform(action)) Fail("line " + std::to_string(action.line) + ": " + *problem);
}

void NoInputDriver::WaitForInput() {
  Fail("no input: set UI_SCRIPT to a script of user actions, or run from a terminal (" + WaitingWindow() +
       " waits for input)");
}

std::string WaitingWindow() {
  auto& stack = ModalStack();
  for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry) {
    if (entry->box && !entry->box->answered) return BoxName(*entry->box);
    if (const Window* dialog = GetWindow(entry->dialog)) return DialogName(*dialog);
  }
  return "the program";
}

void Fail(const std::string& message) {
  std::fflush(stdout);
  std::fprintf(stderr, "ui: error: %s\n", message.c_str());
  std::fflush(stderr);
  // Straight out: the windows and objects of the nested loops that are
  // still running must not be torn down by static destructors.
  std::_Exit(3);
}

}  // namespace winlayer::script

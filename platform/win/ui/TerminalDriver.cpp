// The driver for a person at a terminal: every wait for input shows what
// waits, prompts, and takes one line in the language of a UI script, done
// by the same actions as a script's lines.
#include <sstream>

#include "Actions.h"
#include "Drivers.h"
#include "Dump.h"
#include "MessageBoxes.h"

namespace winlayer::script {
namespace {

constexpr const char* kPrompt = "ui> ";

constexpr const char* kHelp =
    "One user action a line, taken by the window that waits:\n"
    "  click TARGET                        press a push button\n"
    "  type TARGET TEXT                    replace an edit box's text\n"
    "  select TARGET #N|TEXT               pick an item of a combo box\n"
    "  focus TARGET                        move the focus\n"
    "  key KEY                             press a key: enter, escape, tab,\n"
    "                                      shift+tab, alt+LETTER or a LETTER\n"
    "  close                               the caption's close box\n"
    "  sysmenu ID                          a system-menu item\n"
    "  scroll TARGET vert|horz CODE [POS]  a scroll-bar request\n"
    "  answer ok|cancel|yes|no             answer the open message box\n"
    "  dump [TARGET]                       show the dialog, or one window of it\n"
    "TARGET: a control id (1002), a path through panels (103/1100), or a quoted\n"
    "text that names a control by its caption: a push button's (\"OK\") or the\n"
    "label's beside a box (135/\"DESIGNER\"). Give the caption as the program\n"
    "sets it (\"ZELM &Add\", & before the underlined letter) or as the screen\n"
    "shows it (\"ZELM Add\": no & marks, && as &, blanks run together); the\n"
    "shown form counts when one control alone reads so.\n"
    "CODE: lineup, linedown, pageup, pagedown, top, bottom, endscroll, or\n"
    "thumbposition and thumbtrack with the thumb's position POS.\n"
    "TEXT: a word or a quoted text with \\n \\t \\\" \\\\. Ctrl-D ends the program.\n";

bool IsHelp(const std::string& line) {
  std::istringstream words(line);
  std::string word, more;
  return words >> word && word == "help" && !(words >> more);
}

}  // namespace

TerminalDriver::TerminalDriver(std::istream& in, std::ostream& out, std::ostream& err)
    : m_in(in), m_out(out), m_err(err) {}

void TerminalDriver::WaitForInput() {
  ShowScreen();
  const Action action = ReadAction();
  // A line the screen cannot take is asked for again; returning lets the
  // modal loop see first whether what waited is still there.
  if (auto problem = Perform(action)) {
    Report(*problem);
    return;
  }
  if (action.command != Command::Dump) ++m_changes;
}

// Shows the screen when it may have changed since the person last saw it:
// another window waits now, or an action was done.
void TerminalDriver::ShowScreen() {
  MessageBoxState* box = WaitingBox();
  Window* dialog = box ? nullptr : GetWindow(ActiveDialog());
  const void* waiting = box;
  if (dialog) waiting = dialog->handle;
  const Shown now{waiting, m_changes};
  if (now == m_shown) return;
  m_shown = now;
  if (box) {
    m_out << BoxView(*box) << '\n' << std::flush;
  } else if (dialog) {
    // The dialog is shown as `dump` shows it, on the transcript.
    m_out << std::flush;
    Dump(*dialog);
  }
}

Action TerminalDriver::ReadAction() {
  for (;;) {
    m_out << kPrompt << std::flush;
    std::string line;
    if (!std::getline(m_in, line)) {
      // Ctrl-D leaves the cursor after the prompt.
      m_out << '\n' << std::flush;
      Fail("the input ended while " + WaitingWindow() + " waits for input");
    }
    if (IsHelp(line)) {
      m_out << kHelp << std::flush;
      continue;
    }
    Script typed;
    if (auto error = ReadScript(line, typed)) {
      Report(error->message);
    } else if (!typed.actions.empty()) {
      return typed.actions.front();
    }
  }
}

void TerminalDriver::Report(const std::string& problem) {
  m_out << std::flush;
  m_err << "ui: error: " << problem << '\n' << std::flush;
}

}  // namespace winlayer::script

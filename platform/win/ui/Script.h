#pragma once
// A UI script: the lines of user actions that the scripted driver performs,
// read and checked as a whole before the program starts.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win/Windows.h"

namespace winlayer::script {

// One step of a target: a control id (or a child dialog's template id on
// the way), or a quoted text that names a control by what the user reads.
struct TargetStep {
  bool isText = false;
  int id = 0;
  std::string text;  // code page 1252
};

struct Target {
  std::vector<TargetStep> steps;  // at least one; only the last may be a text
  std::string source;             // as written in the script, for messages
};

enum class Command { Click, Type, Select, Focus, Key, Close, SysMenu, Scroll, Answer, Dump };

struct Action {
  int line = 0;
  Command command = Command::Dump;
  std::optional<Target> target;
  std::string text;     // type: the text; select: the item's text
  int number = -1;      // select: the item index (#N); sysmenu: the command id;
                        // key: the virtual key; answer: IDOK, IDCANCEL, IDYES or IDNO;
                        // scroll: the position, -1 when none was given
  UINT modifiers = 0;   // key: kKeyShift, kKeyCtrl, kKeyAlt
  bool byIndex = false; // select: the item is given as #N
  int bar = SB_VERT;    // scroll: SB_VERT or SB_HORZ
  int code = 0;         // scroll: SB_LINEUP ... SB_ENDSCROLL
};

struct Script {
  std::vector<Action> actions;  // in script order
  int endLine = 1;              // the line after the last one, where the script ends
};

struct ReadError {
  int line = 0;
  std::string message;
};

// Reads a script in UTF-8: every line is trimmed, blank lines and lines
// starting with # are skipped; texts are turned into code page 1252.
// Returns the first error when a line is not a valid action.
std::optional<ReadError> ReadScript(std::string_view content, Script& script);

}  // namespace winlayer::script

#include "Actions.h"

#include <algorithm>

#include "Dump.h"
#include "LayerInternal.h"
#include "MessageBoxes.h"
#include "Targets.h"

namespace winlayer::script {
namespace {

// The text as the edit box takes it: a multi-line box stores each line
// break as CR LF, and the box refuses what would pass its limit.
Problem TypedText(const Window& edit, const std::string& text, std::string& typed) {
  const bool multiline = (edit.style & ES_MULTILINE) != 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\n' && c != '\r') {
      typed += c;
      continue;
    }
    if (!multiline) return std::string("a single-line edit box takes no line break");
    typed += "\r\n";
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  if (edit.limit > 0 && typed.size() > static_cast<std::size_t>(edit.limit)) {
    typed.resize(static_cast<std::size_t>(edit.limit));
    // A line break goes in whole or not at all.
    if (multiline && !typed.empty() && typed.back() == '\r') typed.pop_back();
  }
  // A box that does not scroll vertically refuses the key that would break
  // a line it cannot show.
  if (!EditTakesLines(edit.handle, typed)) {
    const int lines = EditLineCapacity(edit.handle);
    if (lines == 1) return std::string("a one-line edit box takes no line break");
    return "the edit box shows " + std::to_string(lines) + " lines and does not scroll: it takes no more";
  }
  return std::nullopt;
}

Problem ItemIndex(const Window& combo, const std::string& name, const Action& action, int& index) {
  if (action.byIndex) {
    index = action.number;
    if (static_cast<std::size_t>(index) < combo.items.size()) return std::nullopt;
    return name + " has no item #" + std::to_string(index) + " (it has " + std::to_string(combo.items.size()) + ")";
  }
  const auto item = std::find(combo.items.begin(), combo.items.end(), action.text);
  if (item == combo.items.end()) return name + " has no item " + Quote(action.text);
  index = static_cast<int>(item - combo.items.begin());
  return std::nullopt;
}

Problem Click(Window& button, const std::string& name) {
  if (!IsPushButton(button)) return "cannot click " + name + ": it is not a push button";
  ClickButton(button.handle);
  return std::nullopt;
}

Problem Type(Window& edit, const std::string& name, const std::string& text) {
  if (edit.kind != WindowKind::Edit) return "cannot type into " + name + ": it is not an edit box";
  if (edit.style & ES_READONLY) return "cannot type into " + name + ": it is read-only";
  std::string typed;
  if (auto problem = TypedText(edit, text, typed)) return "cannot type into " + name + ": " + *problem;
  TypeText(edit.handle, typed);
  return std::nullopt;
}

Problem Select(Window& combo, const std::string& name, const Action& action) {
  if (combo.kind != WindowKind::ComboBox) return "cannot select in " + name + ": it is not a combo box";
  const HWND handle = combo.handle;
  // Opening the list gives the box the focus, and its parent may fill the
  // list again on that; the item is looked for in the list as it is then.
  DropDownCombo(handle);
  const Window* opened = GetWindow(handle);
  if (!opened) return std::nullopt;
  int index = 0;
  if (auto problem = ItemIndex(*opened, name, action, index)) return problem;
  PickComboItem(handle, index);
  return std::nullopt;
}

Problem Focus(Window& control, const std::string& name) {
  const bool takesFocus =
      control.kind == WindowKind::Edit || control.kind == WindowKind::ComboBox || IsPushButton(control);
  if (!takesFocus) return "cannot focus " + name + ": it takes no focus";
  SetFocus(control.handle);
  return std::nullopt;
}

Problem Scroll(Window& window, const std::string& name, const Action& action) {
  const std::string bar = action.bar == SB_VERT ? "vertical" : "horizontal";
  // A bar whose range fits in its page is hidden: there is nothing to use.
  if (!ScrollBarShown(window.handle, action.bar)) return name + " has no " + bar + " scroll bar";
  const int pos = action.number < 0 ? 0 : action.number;
  if (action.code == SB_THUMBPOSITION || action.code == SB_THUMBTRACK) {
    const SCROLLINFO& s = action.bar == SB_VERT ? window.vscroll : window.hscroll;
    if (pos < s.nMin || pos > LastPosition(s))
      return "the thumb of " + name + "'s " + bar + " scroll bar goes from " + std::to_string(s.nMin) + " to " +
             std::to_string(LastPosition(s)) + ", not to " + std::to_string(pos);
  }
  ScrollRequest(window.handle, action.bar, static_cast<UINT>(action.code), pos);
  return std::nullopt;
}

Problem Act(Window& window, const std::string& name, const Action& action) {
  switch (action.command) {
    case Command::Click: return Click(window, name);
    case Command::Type: return Type(window, name, action.text);
    case Command::Select: return Select(window, name, action);
    case Command::Focus: return Focus(window, name);
    case Command::Scroll: return Scroll(window, name, action);
    default: return std::nullopt;
  }
}

Problem DumpActiveDialog() {
  Window* dialog = GetWindow(ActiveDialog());
  if (!dialog) return std::string("no dialog is open");
  Dump(*dialog);
  return std::nullopt;
}

Problem PerformOnTarget(const Action& action) {
  const Found found = FindTarget(*action.target);
  if (!found.window) return found.problem;
  const std::string name = KindName(*found.window) + " " + action.target->source;
  if (action.command == Command::Dump) {
    // Hidden and disabled windows are shown as they are.
    Dump(*found.window);
    return std::nullopt;
  }
  if (auto problem = Unusable(*found.window, name)) return problem;
  return Act(*found.window, name, action);
}

// A line aimed at a window while a message box waits for its answer: the
// box is named, as it is most often what explains the problem.
Problem NamingWaitingBox(Problem problem) {
  const MessageBoxState* box = WaitingBox();
  if (!problem || !box) return problem;
  return *problem + " (" + BoxName(*box) + " waits for an answer)";
}

}  // namespace

Problem Perform(const Action& action) {
  switch (action.command) {
    case Command::Key: return PressKeyInWaitingWindow(action.number, action.modifiers);
    case Command::Close: return CloseWaitingWindow();
    case Command::SysMenu: return ChooseFromSystemMenu(action.number);
    case Command::Answer: {
      MessageBoxState* box = InnermostBox();
      if (!box) return std::string("no message box is open");
      return AnswerBox(*box, action.number);
    }
    case Command::Dump:
      if (!action.target) return NamingWaitingBox(DumpActiveDialog());
      break;
    default: break;
  }
  return NamingWaitingBox(PerformOnTarget(action));
}

}  // namespace winlayer::script

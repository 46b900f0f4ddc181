/*
 * Runs message boxes as entries of the modal stack shared with dialogs. ShowMessageBox keeps the
 * box's state on its own frame, pushes a pointer to it and stays in a modal loop until the state
 * is marked answered. The functions that press a button, send a key or close the box only set that
 * mark and the answer, which ends the loop. Buttons, default and icon are not stored apart but
 * looked up from the box's type bits whenever they are needed.
 */
#include "MessageBoxes.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Drivers.h"
#include "LayerInternal.h"
#include "win/Wnd.h"

namespace winlayer::script {
namespace {

// One supported button combination. The order of `answers` matters twice: it is the order on the
// screen, and DefaultAnswerIndex counts positions in it.
struct Buttons {
  UINT type;
  const char* name;
  std::vector<int> answers;  // left to right
};

// The table is built on first use and lives until the program ends, so references into it stay
// valid while a box's modal loop runs.
const std::vector<Buttons>& ButtonSets() {
  static const std::vector<Buttons> sets = {
      {MB_OK, "ok", {IDOK}},
      {MB_OKCANCEL, "okcancel", {IDOK, IDCANCEL}},
      {MB_YESNOCANCEL, "yesnocancel", {IDYES, IDNO, IDCANCEL}},
      {MB_YESNO, "yesno", {IDYES, IDNO}},
  };
  return sets;
}

struct Icon {
  UINT type;
  const char* name;
};

// The zero entry makes a type without icon bits a match, so it yields "none" and does not reach
// Unsupported.
constexpr Icon kIcons[] = {{0, "none"},
                           {MB_ICONERROR, "error"},
                           {MB_ICONQUESTION, "question"},
                           {MB_ICONWARNING, "warning"},
                           {MB_ICONINFORMATION, "information"}};

// Fail must not return: the two lookups below end in this call and have no value to give back
// after it.
[[noreturn]] void Unsupported(const char* what, UINT type) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%X", type);
  Fail(std::string("MessageBoxA: ") + what + " " + hex + " are not supported");
}

const Buttons& ButtonsOf(UINT type) {
  for (const Buttons& set : ButtonSets())
    if (set.type == (type & MB_TYPEMASK)) return set;
  Unsupported("buttons", type & MB_TYPEMASK);
}

const char* IconOf(UINT type) {
  for (const Icon& icon : kIcons)
    if (icon.type == (type & MB_ICONMASK)) return icon.name;
  Unsupported("icons", type & MB_ICONMASK);
}

const char* AnswerWord(int answer) {
  switch (answer) {
    case IDOK: return "ok";
    case IDCANCEL: return "cancel";
    case IDYES: return "yes";
    default: return "no";
  }
}

// The words that name a box's answers, as `answer` takes them.
std::string AnswerWords(const Buttons& set) {
  std::string words;
  for (int answer : set.answers) {
    if (!words.empty()) words += '|';
    words += AnswerWord(answer);
  }
  return words;
}

bool Has(const Buttons& set, int answer) {
  return std::find(set.answers.begin(), set.answers.end(), answer) != set.answers.end();
}

void Answer(MessageBoxState& box, int answer) {
  box.answered = true;
  box.answer = answer;
}

// The answer of Escape and of the close box: Cancel where there is one; a
// box with OK alone takes them as OK; a Yes/No box refuses them.
int EscapeAnswer(const Buttons& set) {
  if (Has(set, IDCANCEL)) return IDCANCEL;
  if (set.type == MB_OK) return IDOK;
  // No answer in the button sets is 0, so callers can test the result as a condition.
  return 0;
}

// A box with an owner disables the owner's top-level window while it is
// open, as Windows does; a box without one leaves every window usable.
HWND DisableOwner(HWND owner) {
  const Window* top = GetWindow(TopLevelAncestor(owner));
  // Null also when the window was already disabled, so a second box over the same owner does not
  // enable it while the first is still open.
  if (!top || !top->enabled) return nullptr;
  CWnd::FromHandle(top->handle)->EnableWindow(FALSE);
  return top->handle;
}

// Finds the entry by the address of the box, so it need not be the top one.
void RemoveFromStack(const MessageBoxState& box) {
  auto& stack = ModalStack();
  const auto entry = std::find_if(stack.begin(), stack.end(), [&](const ModalEntry& e) { return e.box == &box; });
  if (entry != stack.end()) stack.erase(entry);
}

}  // namespace

int ShowMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  // Both lookups come before any change of state: an unsupported type fails with the owner still
  // enabled and the stack untouched.
  const Buttons& set = ButtonsOf(type);
  const char* icon = IconOf(type);
  MessageBoxState box;
  box.text = text ? text : "";
  box.caption = caption ? caption : "";
  box.type = type;
  const HWND disabled = DisableOwner(owner);
  const HWND hadFocus = TakeFocusForMessageBox();
  // The stack holds a bare pointer to this local, so the entry has to be gone before the function
  // returns.
  ModalStack().push_back(ModalEntry{nullptr, &box});
  RunModalLoop([&box] { return box.answered; });
  RemoveFromStack(box);
  // The owner may have been destroyed while the loop ran.
  if (disabled && IsWindow(disabled)) CWnd::FromHandle(disabled)->EnableWindow(TRUE);
  // Written once the answer is known, so a box opened during this one's loop gets its line first.
  TranscriptLine("box " + Quote(box.caption) + " " + icon + " " + set.name + " " + Quote(box.text) + " -> " +
                 AnswerWord(box.answer));
  GiveFocusBackAfterMessageBox(hadFocus);
  return box.answer;
}

MessageBoxState* WaitingBox() {
  auto& stack = ModalStack();
  for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry) {
    if (entry->box && !entry->box->answered) return entry->box;
    // With box A open, dialog D above it and an answered box B on top, B is skipped and D gives
    // null. Once D's window is destroyed, A is returned; InnermostBox returns A in both cases.
    if (entry->dialog && IsWindow(entry->dialog)) return nullptr;
  }
  return nullptr;
}

MessageBoxState* InnermostBox() {
  auto& stack = ModalStack();
  for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry)
    if (entry->box && !entry->box->answered) return entry->box;
  return nullptr;
}

std::optional<std::string> AnswerBox(MessageBoxState& box, int answer) {
  if (!Has(ButtonsOf(box.type), answer))
    return BoxName(box) + " has no button " + AnswerWord(answer);
  Answer(box, answer);
  return std::nullopt;
}

// Any key but Enter takes the Escape path. In a Yes/No box that leaves the box open and still
// reports no problem, unlike CloseBox.
std::optional<std::string> PressBoxKey(MessageBoxState& box, int virtualKey) {
  const Buttons& set = ButtonsOf(box.type);
  if (virtualKey == VK_RETURN) {
    Answer(box, set.answers[DefaultAnswerIndex(box)]);
  } else if (const int answer = EscapeAnswer(set)) {
    Answer(box, answer);
  }
  return std::nullopt;
}

std::optional<std::string> CloseBox(MessageBoxState& box) {
  const int answer = EscapeAnswer(ButtonsOf(box.type));
  if (!answer) return BoxName(box) + " has no close box";
  Answer(box, answer);
  return std::nullopt;
}

std::vector<int> BoxAnswers(const MessageBoxState& box) { return ButtonsOf(box.type).answers; }

// The default button: the first, or the one that MB_DEFBUTTON2 or
// MB_DEFBUTTON3 names when the box has it.
std::size_t DefaultAnswerIndex(const MessageBoxState& box) {
  // MB_DEFBUTTON2 is 0x100, which shifts down to index 1: No in a Yes/No box. With OK alone, index
  // 1 is out of range and falls back to 0.
  const std::size_t chosen = (box.type & MB_DEFMASK) >> 8;
  return chosen < ButtonsOf(box.type).answers.size() ? chosen : 0;
}

std::string BoxIcon(const MessageBoxState& box) { return IconOf(box.type); }

std::string AnswerCaption(int answer) {
  switch (answer) {
    case IDOK: return "OK";
    case IDCANCEL: return "Cancel";
    case IDYES: return "&Yes";
    default: return "&No";
  }
}

std::string BoxName(const MessageBoxState& box) {
  return "message box " + Quote(box.caption) + " " + Quote(box.text);
}

std::string BoxView(const MessageBoxState& box) {
  const Buttons& set = ButtonsOf(box.type);
  return "box " + Quote(box.caption) + " " + IconOf(box.type) + " " + set.name + " " + Quote(box.text) +
         " (answer " + AnswerWords(set) + ")";
}

}  // namespace winlayer::script

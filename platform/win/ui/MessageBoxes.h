#pragma once
// Message boxes on the screen: each is an entry of the modal stack that
// waits until the person answers it.
#include <optional>
#include <cstddef>
#include <string>
#include <vector>

#include "win/internal/Screen.h"

namespace winlayer::script {

// The handler behind MessageBoxA: shows the box, runs the person at the
// screen until it is answered, writes its transcript line and returns the
// answer (IDOK, IDCANCEL, IDYES or IDNO).
int ShowMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// The innermost open box, or null.
MessageBoxState* InnermostBox();

// What takes input: the innermost open message box, unless a dialog
// opened above it; an answered box waits only for the dialogs above it.
MessageBoxState* WaitingBox();

// The person's ways to end a box: one of its buttons, Enter and Escape,
// and the close box of its caption. A problem when the box cannot take it.
std::optional<std::string> AnswerBox(MessageBoxState& box, int answer);
std::optional<std::string> PressBoxKey(MessageBoxState& box, int virtualKey);
std::optional<std::string> CloseBox(MessageBoxState& box);

// The box's answers, one a button, left to right; the index of the
// default one (Enter); the name of its icon ("none", "error", "question",
// "warning", "information").
std::vector<int> BoxAnswers(const MessageBoxState& box);
std::size_t DefaultAnswerIndex(const MessageBoxState& box);
std::string BoxIcon(const MessageBoxState& box);
// A button's caption as Windows shows it: "OK", "Cancel", "&Yes", "&No".
std::string AnswerCaption(int answer);

// How messages name an open box: message box "QUORVEL" "Do you want ...".
std::string BoxName(const MessageBoxState& box);

// The box as its transcript line names it, with the answers it takes:
// box "QUORVEL" question okcancel "Do you want ...?" (answer ok|cancel).
std::string BoxView(const MessageBoxState& box);

}  // namespace winlayer::script

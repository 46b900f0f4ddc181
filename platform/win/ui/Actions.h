#pragma once
// The person's actions on the screen, as a script line gives them. Each is
// checked against the screen first (the target exists, is shown, enabled
// and of the right kind), then done by the layer's user actions, which
// send the messages that the real action causes.
#include <optional>
#include <string>

#include "Script.h"
#include "win/internal/Screen.h"

namespace winlayer::script {

using Problem = std::optional<std::string>;

// Performs one script line; a problem when the screen cannot take it.
Problem Perform(const Action& action);

// The actions aimed at the window that waits for input: the innermost
// open message box, or else the active dialog.
Problem PressKeyInWaitingWindow(int virtualKey, UINT modifiers = 0);
Problem CloseWaitingWindow();
Problem ChooseFromSystemMenu(int commandId);

}  // namespace winlayer::script

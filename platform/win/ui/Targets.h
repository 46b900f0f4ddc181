#pragma once
// Finding the window a script line aims at, as the person at the screen
// would: by control id, by the child dialogs it sits in, or by the text
// they read on a push button or on the label beside a box.
#include <optional>
#include <string>

#include "Script.h"
#include "win/internal/Screen.h"

namespace winlayer::script {

struct Found {
  Window* window = nullptr;
  std::string problem;  // why nothing was found
};

// Looks the target up in the active dialog (the innermost modal dialog).
Found FindTarget(const Target& target);

// Why the person could not reach the window: it, or a window around it,
// is hidden or disabled. Nothing when it is usable.
std::optional<std::string> Unusable(const Window& window, const std::string& name);

}  // namespace winlayer::script

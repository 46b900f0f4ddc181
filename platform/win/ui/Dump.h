#pragma once
// What the screen shows, as transcript lines: a window and everything
// below it, with the state a test or a person looks at.
#include <string>

#include "win/internal/Screen.h"

namespace winlayer::script {

// The word for a window in dumps and messages: static, edit, combo,
// button, groupbox, frame, bitmap, icon, or panel for a child dialog.
std::string KindName(const Window& window);

// A dialog's caption and number, as messages name it: dialog 102 "QUORVEL".
std::string DialogName(const Window& dialog);

// Paints every visible window below `window`, then writes the lines that
// show it: a header line for a dialog, one line per window below it.
void Dump(Window& window);

}  // namespace winlayer::script

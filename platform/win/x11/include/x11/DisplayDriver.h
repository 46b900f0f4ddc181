#pragma once
// The window driver for an X display: every top-level window of the layer
// is a window on the display, drawn by the driver in the classic Windows
// look, and the mouse and the keyboard act through the layer's actions.
#include <memory>

#include "win/internal/Screen.h"

namespace winlayer::x11 {

// Opens the display that DISPLAY names; null when it is not set or does
// not open, so that another driver is chosen.
std::unique_ptr<UiDriver> OpenDisplayDriver();

}  // namespace winlayer::x11

#pragma once
// Where the driver finds the layer's windows inside a top-level window:
// rectangles in the top-level window's client pixels, the parts of a
// drop-down list and of a window's own scroll bars, and the window under
// a point.
#include <optional>

#include "Canvas.h"
#include "ScrollBar.h"

namespace winlayer::x11 {

// The window's rectangle in the client pixels of its top-level window.
RECT Local(const Window& w);
// The client area of a window with a frame or scroll bars, likewise.
RECT LocalClient(const Window& w);
// A rectangle of the top-level client pixels in the client pixels of a
// window inside it, where its children's rectangles are: a panel tests
// each of its many rows against its clip with four comparisons.
RECT InClientOf(const Window& parent, const RECT& local);
bool Contains(const RECT& r, int x, int y);
bool Intersects(const RECT& a, const RECT& b);

// A drop-down list: the field at the top of its rectangle, the arrow
// button at the field's right, and the list below it when open.
struct ComboParts {
  RECT field{}, button{}, list{};
  int itemHeight = 0;
  int visibleItems = 0;
  bool listScrolls = false;
  RECT listBar{};
};
ComboParts ComboPartsOf(const Window& combo, XftFont* font);

// The scroll bars of a window's own WS_VSCROLL / WS_HSCROLL.
std::optional<ScrollBarParts> WindowBar(const Window& w, int bar);

// The innermost visible window at a point of the top-level client area.
Window* WindowAt(Window& top, int x, int y);

}  // namespace winlayer::x11

#pragma once
// What the driver keeps of the screen beyond the layer's windows: the
// button held down, the open drop-down list or system menu, the caret and
// selection of each edit box, a thumb being dragged.
#include <cstddef>
#include <map>
#include <string>

#include "win/internal/Screen.h"

namespace winlayer::x11 {

struct EditCursor {
  std::size_t caret = 0;
  std::size_t anchor = 0;  // the other end of the selection; == caret: none
};

struct ThumbDrag {
  HWND window = nullptr;
  int bar = SB_VERT;
  int grip = 0;       // where in the thumb it was taken, pixels
  int position = 0;   // the position last sent
};

struct UiState {
  HWND pressed = nullptr;   // a push button the mouse holds down
  bool pressedInside = false;
  HWND dropped = nullptr;   // the drop-down list that is open
  int listTop = 0;          // its first item shown
  int listHot = -1;         // its highlighted item
  HWND systemMenu = nullptr;  // the dialog whose system menu is open
  int menuHot = -1;
  ThumbDrag drag;
  std::map<HWND, EditCursor> edits;
  std::string clipboard;    // what Ctrl+C put on the X clipboard

  EditCursor& CursorOf(HWND edit, std::size_t length) {
    EditCursor& c = edits[edit];
    if (c.caret > length) c.caret = length;
    if (c.anchor > length) c.anchor = length;
    return c;
  }
};

}  // namespace winlayer::x11

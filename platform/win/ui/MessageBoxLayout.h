#pragma once
// Where a message box puts its icon, its text and its buttons, as Windows'
// MessageBox lays them out: the size follows from what the box holds, and a
// box without an owner is centred on the screen. The text is measured by
// the caller, who draws it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "win/internal/Screen.h"

namespace winlayer {

struct BoxButton {
  int answer;  // IDOK, IDCANCEL, IDYES or IDNO
  RECT rect;   // client pixels
};

struct BoxLayout {
  SIZE client{};                   // the client area
  RECT window{};                   // the window rectangle on the screen, frame and caption included
  RECT icon{};                     // empty when the box has no icon
  RECT text{};                     // the text block
  std::vector<std::string> lines;  // the text's lines as drawn, wrapped to the box's width
  int lineHeight = 0;
  std::vector<BoxButton> buttons;  // left to right
};

// `textWidth` measures one line of code-page text in pixels; `lineHeight`
// is the height of a line of the box's font.
BoxLayout LayOutMessageBox(const MessageBoxState& box, const std::function<int(std::string_view)>& textWidth,
                           int lineHeight);

// The buttons of a row of `count` buttons centred at the foot of a client
// area of the given size.
std::vector<RECT> BoxButtonRects(SIZE client, std::size_t count);

}  // namespace winlayer

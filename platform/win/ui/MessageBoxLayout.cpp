#include "MessageBoxLayout.h"

#include <algorithm>

#include "LayerInternal.h"
#include "MessageBoxes.h"

namespace winlayer {
namespace {

// The figures of a classic message box at 96 DPI, in pixels.
constexpr int kMargin = 11;         // around the contents
constexpr int kIconGap = 12;        // between the icon and the text
constexpr int kTextButtonGap = 14;  // between the text (or icon) and the buttons
constexpr SIZE kButton{75, 23};
constexpr int kButtonGap = 6;

// Splits the text at its line breaks, then wraps each line at blanks so
// that none is wider than `width`; a word wider than that stands alone.
std::vector<std::string> WrapText(const std::string& text, int width,
                                  const std::function<int(std::string_view)>& textWidth) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    while (textWidth(line) > width) {
      std::size_t cut = line.rfind(' ');
      while (cut != std::string::npos && cut > 0 && textWidth(std::string_view(line).substr(0, cut)) > width)
        cut = line.rfind(' ', cut - 1);
      if (cut == std::string::npos || cut == 0) break;
      lines.push_back(line.substr(0, cut));
      line.erase(0, cut + 1);
    }
    lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

int ButtonRowWidth(std::size_t count) {
  return static_cast<int>(count) * kButton.cx + static_cast<int>(count > 0 ? count - 1 : 0) * kButtonGap;
}

}  // namespace

std::vector<RECT> BoxButtonRects(SIZE client, std::size_t count) {
  std::vector<RECT> rects;
  int left = (client.cx - ButtonRowWidth(count)) / 2;
  const int top = client.cy - kMargin - kButton.cy;
  for (std::size_t i = 0; i < count; ++i) {
    rects.push_back(RECT{left, top, left + kButton.cx, top + kButton.cy});
    left += kButton.cx + kButtonGap;
  }
  return rects;
}

BoxLayout LayOutMessageBox(const MessageBoxState& box, const std::function<int(std::string_view)>& textWidth,
                           int lineHeight) {
  BoxLayout layout;
  layout.lineHeight = lineHeight;
  const bool hasIcon = script::BoxIcon(box) != "none";
  const int iconSize = GetSystemMetrics(SM_CXICON);
  const SIZE screen = ScreenSize();
  // Windows keeps a box's text within about five eighths of the screen.
  const int textLeft = kMargin + (hasIcon ? iconSize + kIconGap : 0);
  layout.lines = WrapText(box.text, screen.cx * 5 / 8 - textLeft - kMargin, textWidth);
  int textWidthMax = 0;
  for (const std::string& line : layout.lines) textWidthMax = std::max(textWidthMax, textWidth(line));
  const int textHeight = static_cast<int>(layout.lines.size()) * lineHeight;
  // A text shorter than the icon is centred beside it.
  const int textTop = kMargin + (hasIcon && textHeight < iconSize ? (iconSize - textHeight) / 2 : 0);
  layout.text = RECT{textLeft, textTop, textLeft + textWidthMax, textTop + textHeight};
  if (hasIcon) layout.icon = RECT{kMargin, kMargin, kMargin + iconSize, kMargin + iconSize};

  const std::vector<int> answers = script::BoxAnswers(box);
  const int contentBottom = std::max(layout.text.bottom, hasIcon ? layout.icon.bottom : 0);
  layout.client.cx = std::max(layout.text.right + kMargin, ButtonRowWidth(answers.size()) + 2 * kMargin);
  layout.client.cy = contentBottom + kTextButtonGap + kButton.cy + kMargin;
  const std::vector<RECT> rects = BoxButtonRects(layout.client, answers.size());
  for (std::size_t i = 0; i < answers.size(); ++i) layout.buttons.push_back(BoxButton{answers[i], rects[i]});

  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  const SIZE size = WindowSizeForClient(style, WS_EX_DLGMODALFRAME, layout.client.cx, layout.client.cy);
  const int left = std::max(0, (screen.cx - size.cx) / 2);
  const int top = std::max(0, (screen.cy - size.cy) / 2);
  layout.window = RECT{left, top, left + size.cx, top + size.cy};
  return layout;
}

}  // namespace winlayer

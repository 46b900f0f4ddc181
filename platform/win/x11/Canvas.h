#pragma once
// The back buffer of one top-level window and the strokes the classic
// look is drawn with. Everything is drawn into the buffer first and shown
// in one copy, so that nothing flickers.
#include <string_view>
#include <vector>

#include "Connection.h"

namespace winlayer::x11 {

// The classic Windows colours (the "Windows Standard" scheme).
constexpr COLORREF kFace = 0xC0C0C0;       // COLOR_3DFACE
constexpr COLORREF kLight = 0xDFDFDF;      // COLOR_3DLIGHT
constexpr COLORREF kHighlight = 0xFFFFFF;  // COLOR_3DHILIGHT
constexpr COLORREF kShadow = 0x808080;     // COLOR_3DSHADOW
constexpr COLORREF kDarkShadow = 0x000000; // COLOR_3DDKSHADOW
constexpr COLORREF kWindow = 0xFFFFFF;     // COLOR_WINDOW
constexpr COLORREF kText = 0x000000;       // COLOR_WINDOWTEXT, COLOR_BTNTEXT
constexpr COLORREF kGrayText = 0x808080;   // COLOR_GRAYTEXT
constexpr COLORREF kSelection = 0x800000;  // COLOR_HIGHLIGHT (navy)

class Canvas {
 public:
  Canvas(Connection& connection, ::Window target, int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  Connection& connection() { return m_connection; }
  RECT bounds() const { return RECT{0, 0, m_width, m_height}; }

  void Fill(const RECT& r, COLORREF color);
  void Frame(const RECT& r, COLORREF color);
  // A 3D edge one pixel wide: top and left in one colour, bottom and right
  // in the other.
  void Edge(const RECT& r, COLORREF topLeft, COLORREF bottomRight);
  void Line(int x1, int y1, int x2, int y2, COLORREF color);
  // The focus rectangle: every other pixel inverted, as DrawFocusRect does.
  void FocusRect(const RECT& r);
  void Invert(const RECT& r);
  void Triangle(int x, int y, int size, bool down, bool vertical, COLORREF color);

  // Code-page text with its top-left at (x, y); a background colour makes
  // it opaque (the cells behind the text are filled), as OPAQUE mode does.
  void Text(XftFont* font, int x, int y, std::string_view narrow, COLORREF fg, const COLORREF* bg = nullptr);
  int TextWidth(XftFont* font, std::string_view narrow);
  static int LineHeight(XftFont* font) { return font->ascent + font->descent; }

  void DrawImage(const Image& image, int x, int y);

  // Drawing is kept inside the intersection of the rectangles pushed.
  void PushClip(const RECT& r);
  void PopClip();
  const RECT& clip() const { return m_clips.back(); }

  // Copies the buffer to the window.
  void Show(const RECT& r);
  void ShowAll() { Show(RECT{0, 0, m_width, m_height}); }

 private:
  void ApplyClip();

  Connection& m_connection;
  ::Window m_target;
  int m_width, m_height;
  Pixmap m_buffer;
  GC m_gc;
  XftDraw* m_draw;
  std::vector<RECT> m_clips;
};

}  // namespace winlayer::x11

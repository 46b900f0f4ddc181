/*
 * Draws into an off-screen pixmap and copies finished rectangles to the window, so half-drawn
 * states stay out of sight until Show is called. Shapes go through one graphics context and text
 * through an Xft drawing object, both on the same pixmap. Each has a clip of its own, so every
 * change to the clip stack is applied to both. Rectangles exclude their right and bottom edges.
 */
#include "Canvas.h"

#include <algorithm>

#include "codepage/Cp1252.h"

namespace winlayer::x11 {

// The X server rejects a pixmap with a zero side, hence the minimum of 1. A new pixmap's contents
// are undefined, so an area must be painted before it is shown.
Canvas::Canvas(Connection& connection, ::Window target, int width, int height)
    : m_connection(connection), m_target(target), m_width(std::max(width, 1)), m_height(std::max(height, 1)) {
  Display* d = connection.display();
  m_buffer = XCreatePixmap(d, target, static_cast<unsigned>(m_width), static_cast<unsigned>(m_height),
                           static_cast<unsigned>(connection.depth()));
  m_gc = XCreateGC(d, m_buffer, 0, nullptr);
  m_draw = XftDrawCreate(d, m_buffer, connection.visual(), connection.colormap());
  // The bottom of the stack is the whole buffer. PopClip never removes it, so m_clips.back() is
  // valid at any time.
  m_clips.push_back(RECT{0, 0, m_width, m_height});
}

Canvas::~Canvas() {
  Display* d = m_connection.display();
  XftDrawDestroy(m_draw);
  XFreeGC(d, m_gc);
  XFreePixmap(d, m_buffer);
}

void Canvas::Fill(const RECT& r, COLORREF color) {
  // Also guards the casts below: left 8 and right 5 would give a width of -3, which as unsigned is
  // about four billion.
  if (r.right <= r.left || r.bottom <= r.top) return;
  XSetForeground(m_connection.display(), m_gc, m_connection.Pixel(color));
  XFillRectangle(m_connection.display(), m_buffer, m_gc, r.left, r.top, static_cast<unsigned>(r.right - r.left),
                 static_cast<unsigned>(r.bottom - r.top));
}

void Canvas::Frame(const RECT& r, COLORREF color) { Edge(r, color, color); }

void Canvas::Edge(const RECT& r, COLORREF topLeft, COLORREF bottomRight) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  Fill(RECT{r.left, r.top, r.right, r.top + 1}, topLeft);
  Fill(RECT{r.left, r.top, r.left + 1, r.bottom}, topLeft);
  // Drawn after the top and left sides, so the top-right and bottom-left corner pixels take the
  // bottomRight colour.
  Fill(RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
  Fill(RECT{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

void Canvas::Line(int x1, int y1, int x2, int y2, COLORREF color) {
  XSetForeground(m_connection.display(), m_gc, m_connection.Pixel(color));
  XDrawLine(m_connection.display(), m_buffer, m_gc, x1, y1, x2, y2);
}

void Canvas::Invert(const RECT& r) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  Display* d = m_connection.display();
  XSetFunction(d, m_gc, GXinvert);
  XFillRectangle(d, m_buffer, m_gc, r.left, r.top, static_cast<unsigned>(r.right - r.left),
                 static_cast<unsigned>(r.bottom - r.top));
  // The context is shared by all shapes; left on GXinvert, later fills would ignore their colour.
  XSetFunction(d, m_gc, GXcopy);
}

// Inverts every second pixel of the border, so a second call with the same rectangle takes the
// dots away again. The sides start at top + 2 and stop before the bottom row, which keeps a corner
// from being inverted twice and so vanishing.
void Canvas::FocusRect(const RECT& r) {
  for (int x = r.left; x < r.right; x += 2) {
    Invert(RECT{x, r.top, x + 1, r.top + 1});
    Invert(RECT{x, r.bottom - 1, x + 1, r.bottom});
  }
  for (int y = r.top + 2; y < r.bottom - 1; y += 2) {
    Invert(RECT{r.left, y, r.left + 1, y + 1});
    Invert(RECT{r.right - 1, y, r.right, y + 1});
  }
}

void Canvas::Triangle(int x, int y, int size, bool down, bool vertical, COLORREF color) {
  // A solid arrow head of `size` rows, its base `2 * size - 1` pixels.
  for (int i = 0; i < size; ++i) {
    // Row 0 is the base and row size - 1 the tip. With size 4 and down set, the widths are 7, 5,
    // 3, 1; without it, 1, 3, 5, 7. When not vertical, the same steps run left to right, so down
    // points right.
    const int row = down ? i : size - 1 - i;
    const int half = size - 1 - row;
    if (vertical)
      Fill(RECT{x - half, y + i, x + half + 1, y + i + 1}, color);
    else
      Fill(RECT{x + i, y - half, x + i + 1, y + half + 1}, color);
  }
}

void Canvas::Text(XftFont* font, int x, int y, std::string_view narrow, COLORREF fg, const COLORREF* bg) {
  if (narrow.empty()) return;
  const std::string utf8 = cp1252::ToUtf8(narrow);
  const auto* bytes = reinterpret_cast<const FcChar8*>(utf8.data());
  if (bg) Fill(RECT{x, y, x + TextWidth(font, narrow), y + LineHeight(font)}, *bg);
  XftColor color = m_connection.TextColor(fg);
  // Xft places text by its baseline, while y is the top of the line; the ascent makes up the
  // difference.
  XftDrawStringUtf8(m_draw, &color, font, x, y + font->ascent, bytes, static_cast<int>(utf8.size()));
}

int Canvas::TextWidth(XftFont* font, std::string_view narrow) {
  if (narrow.empty()) return 0;
  const std::string utf8 = cp1252::ToUtf8(narrow);
  XGlyphInfo extents;
  XftTextExtentsUtf8(m_connection.display(), font, reinterpret_cast<const FcChar8*>(utf8.data()),
                     static_cast<int>(utf8.size()), &extents);
  // The advance, not the inked width: trailing blanks count, and text drawn at x plus this width
  // follows on properly.
  return extents.xOff;
}

void Canvas::DrawImage(const Image& image, int x, int y) {
  XCopyArea(m_connection.display(), image.pixmap, m_buffer, m_gc, 0, 0, static_cast<unsigned>(image.width),
            static_cast<unsigned>(image.height), x, y);
}

void Canvas::PushClip(const RECT& r) {
  const RECT& c = m_clips.back();
  // Intersected with the current clip, so a nested clip can only narrow: {0,0,100,50} with
  // {80,10,120,60} gives {80,10,100,50}.
  m_clips.push_back(RECT{std::max(c.left, r.left), std::max(c.top, r.top), std::min(c.right, r.right),
                         std::min(c.bottom, r.bottom)});
  ApplyClip();
}

void Canvas::PopClip() {
  if (m_clips.size() > 1) m_clips.pop_back();
  ApplyClip();
}

void Canvas::ApplyClip() {
  const RECT& c = m_clips.back();
  // Clips that do not overlap leave right below left. The size is then held at 0, which hides all
  // drawing; a negative one would wrap to a large unsigned short.
  XRectangle r{static_cast<short>(c.left), static_cast<short>(c.top),
               static_cast<unsigned short>(std::max(0, static_cast<int>(c.right - c.left))),
               static_cast<unsigned short>(std::max(0, static_cast<int>(c.bottom - c.top)))};
  XSetClipRectangles(m_connection.display(), m_gc, 0, 0, &r, 1, Unsorted);
  XftDrawSetClipRectangles(m_draw, 0, 0, &r, 1);
}

void Canvas::Show(const RECT& r) {
  // Uses the screen's default context, so the clip stack does not limit what is copied.
  XCopyArea(m_connection.display(), m_buffer, m_target, DefaultGC(m_connection.display(), m_connection.screen()),
            r.left, r.top, static_cast<unsigned>(r.right - r.left), static_cast<unsigned>(r.bottom - r.top), r.left,
            r.top);
}

}  // namespace winlayer::x11

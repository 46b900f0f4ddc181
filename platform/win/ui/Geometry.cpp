// Where windows are: dialog units to pixels, the non-client frame, client
// and screen rectangles, and the CWnd calls that read and move them.
#include <cstdio>
#include <cstdlib>
#include <strings.h>

#include "LayerInternal.h"

namespace winlayer {
namespace {

// Non-client sizes of the classic Windows look (Windows 2000 without
// themes, at 96 DPI), as GetSystemMetrics reports them there.
constexpr int kCaption = 19;     // SM_CYCAPTION: caption bar and its line
constexpr int kBorder = 1;       // SM_CXBORDER
constexpr int kDlgFrame = 3;     // SM_CXDLGFRAME
constexpr int kThickFrame = 4;   // SM_CXFRAME
constexpr int kScrollBar = 16;   // SM_CXVSCROLL, SM_CYHSCROLL
constexpr int kClientEdge = 2;   // SM_CXEDGE
constexpr int kIcon = 32;        // SM_CXICON
constexpr SIZE kScreen{1024, 768};

// Dialog base units of the template fonts. None of these fonts exists on
// Linux; the figures are our estimates of each font's average character
// width and its height in pixels at 96 DPI, as Windows measures them for
// dialog units.
struct FontUnits {
  const char* face;
  int points;
  SIZE units;
};
constexpr FontUnits kFontUnits[] = {
    {"MS Sans Serif", 8, {6, 13}},
    {"MS Sans Serif", 10, {7, 16}},
    {"Verdana", 8, {7, 13}},
    {"Verdana", 10, {8, 16}},
};
// A template without a font is laid out in the system font.
constexpr SIZE kSystemFontUnits{8, 16};

}  // namespace

int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const long long product = static_cast<long long>(number) * numerator;
  const long long half = (denominator < 0 ? -denominator : denominator) / 2;
  // Rounds half away from zero, as Windows' MulDiv does.
  const long long rounded = ((product < 0) != (denominator < 0)) ? (product - half) / denominator
                                                                 : (product + half) / denominator;
  return static_cast<int>(rounded);
}

NonClient NonClientOf(DWORD style, DWORD exStyle) {
  NonClient nc{};
  if (style & WS_THICKFRAME)
    nc.frame = kThickFrame;
  else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
    nc.frame = kDlgFrame;
  else if (style & WS_BORDER)
    nc.frame = kBorder;
  if (exStyle & WS_EX_CLIENTEDGE) nc.frame += kClientEdge;
  if ((style & WS_CAPTION) == WS_CAPTION) nc.caption = kCaption;
  if (style & WS_VSCROLL) nc.vscroll = kScrollBar;
  if (style & WS_HSCROLL) nc.hscroll = kScrollBar;
  return nc;
}

SIZE WindowSizeForClient(DWORD style, DWORD exStyle, int cx, int cy) {
  const NonClient nc = NonClientOf(style, exStyle);
  return SIZE{cx + 2 * nc.frame, cy + 2 * nc.frame + nc.caption};
}

SIZE ScreenSize() { return kScreen; }

SIZE DialogBaseUnits(const std::string& face, int points) {
  if (face.empty()) return kSystemFontUnits;
  for (const FontUnits& f : kFontUnits)
    if (strcasecmp(f.face, face.c_str()) == 0 && f.points == points) return f.units;
  std::fprintf(stderr, "ui: error: no dialog base units for the font \"%s\" %d\n", face.c_str(), points);
  std::abort();
}

RECT DialogUnitsToPixels(SIZE base, int x, int y, int cx, int cy) {
  const int left = MulDiv(x, base.cx, 4);
  const int top = MulDiv(y, base.cy, 8);
  return RECT{left, top, left + MulDiv(cx, base.cx, 4), top + MulDiv(cy, base.cy, 8)};
}

RECT ClientRect(const Window& w) {
  const NonClient nc = NonClientOf(w.style, w.exStyle);
  const int width = (w.rect.right - w.rect.left) - 2 * nc.frame - nc.vscroll;
  const int height = (w.rect.bottom - w.rect.top) - 2 * nc.frame - nc.caption - nc.hscroll;
  return RECT{0, 0, width > 0 ? width : 0, height > 0 ? height : 0};
}

POINT ClientOrigin(const Window& w) {
  const NonClient nc = NonClientOf(w.style, w.exStyle);
  const RECT screen = ScreenRect(w);
  return POINT{screen.left + nc.frame, screen.top + nc.frame + nc.caption};
}

RECT ScreenRect(const Window& w) {
  if (!w.parent) return w.rect;
  const POINT origin = ClientOrigin(*w.parent);
  return RECT{w.rect.left + origin.x, w.rect.top + origin.y, w.rect.right + origin.x, w.rect.bottom + origin.y};
}

}  // namespace winlayer

int GetSystemMetrics(int index) {
  using namespace winlayer;
  switch (index) {
    case 0: return kScreen.cx;  // SM_CXSCREEN
    case 1: return kScreen.cy;  // SM_CYSCREEN
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return kScrollBar;
    case SM_CYCAPTION: return kCaption;
    case SM_CXBORDER:
    case SM_CYBORDER: return kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return kDlgFrame;
    case SM_CXFRAME:
    case SM_CYFRAME: return kThickFrame;
    case SM_CXICON:
    case SM_CYICON: return kIcon;
    default: return 0;  // as Windows answers an unknown index
  }
}

void CWnd::GetWindowRect(LPRECT rect) const {
  if (winlayer::Window* w = winlayer::GetWindow(m_hWnd)) *rect = winlayer::ScreenRect(*w);
}

void CWnd::GetClientRect(LPRECT rect) const {
  if (winlayer::Window* w = winlayer::GetWindow(m_hWnd)) *rect = winlayer::ClientRect(*w);
}

void CWnd::ScreenToClient(LPPOINT point) const {
  if (winlayer::Window* w = winlayer::GetWindow(m_hWnd)) {
    const POINT origin = winlayer::ClientOrigin(*w);
    point->x -= origin.x;
    point->y -= origin.y;
  }
}

void CWnd::ScreenToClient(LPRECT rect) const {
  POINT topLeft{rect->left, rect->top};
  POINT bottomRight{rect->right, rect->bottom};
  ScreenToClient(&topLeft);
  ScreenToClient(&bottomRight);
  *rect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void CWnd::ClientToScreen(LPPOINT point) const {
  if (winlayer::Window* w = winlayer::GetWindow(m_hWnd)) {
    const POINT origin = winlayer::ClientOrigin(*w);
    point->x += origin.x;
    point->y += origin.y;
  }
}

void CWnd::ClientToScreen(LPRECT rect) const {
  POINT topLeft{rect->left, rect->top};
  POINT bottomRight{rect->right, rect->bottom};
  ClientToScreen(&topLeft);
  ClientToScreen(&bottomRight);
  *rect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  winlayer::Window* w = winlayer::GetWindow(m_hWnd);
  if (!w) return;
  w->rect = RECT{x, y, x + width, y + height};
  const HWND self = m_hWnd;
  const RECT client = winlayer::ClientRect(*w);
  ::SendMessage(self, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
  ::SendMessage(self, WM_SIZE, 0, MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
  if (repaint) UpdateWindow();
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
  MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

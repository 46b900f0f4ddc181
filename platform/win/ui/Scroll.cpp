// A window's own scroll bars (WS_VSCROLL, WS_HSCROLL) and ScrollWindow.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "LayerInternal.h"

namespace winlayer {
namespace {

SCROLLINFO* BarOf(HWND hWnd, int bar) {
  Window* w = GetWindow(hWnd);
  if (!w) return nullptr;
  if (bar == SB_VERT) return &w->vscroll;
  if (bar == SB_HORZ) return &w->hscroll;
  std::fprintf(stderr, "ui: error: scroll bar %d is not supported (only SB_VERT and SB_HORZ)\n", bar);
  std::abort();
}

// Windows keeps the page within the range, nMax - nMin + 1 at most.
void ClampPage(SCROLLINFO& s) {
  if (s.nMax >= s.nMin) s.nPage = std::min<UINT>(s.nPage, static_cast<UINT>(s.nMax - s.nMin) + 1);
}

// Windows keeps the position where a page still fits: nMin to
// nMax - max(nPage - 1, 0), and nMin when that range is empty.
void ClampPosition(SCROLLINFO& s) {
  const int top = LastPosition(s);
  if (top < s.nMin)
    s.nPos = s.nMin;
  else
    s.nPos = std::clamp(s.nPos, s.nMin, top);
}

DWORD StyleOfBar(int bar) { return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL; }

// Showing or hiding a window's own bar changes its client area, and the
// window hears of that at once (WM_SIZE), before the call that changed the
// bar returns.
void ShowBar(HWND hWnd, int bar, bool show) {
  Window* w = GetWindow(hWnd);
  if (!w || ((w->style & StyleOfBar(bar)) != 0) == show) return;
  w->style = show ? (w->style | StyleOfBar(bar)) : (w->style & ~StyleOfBar(bar));
  const RECT client = ClientRect(*w);
  ::SendMessage(hWnd, WM_SIZE, 0, MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
  RepaintIfShown(hWnd);
}

}  // namespace

int LastPosition(const SCROLLINFO& s) { return s.nMax - std::max(static_cast<int>(s.nPage) - 1, 0); }

bool ScrollBarShown(HWND window, int bar) {
  const Window* w = GetWindow(window);
  return w && w->kind != WindowKind::ComboBox && (w->style & StyleOfBar(bar)) != 0;
}

}  // namespace winlayer

int CWnd::SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw) {
  SCROLLINFO* s = winlayer::BarOf(m_hWnd, bar);
  if (!s || !info) return 0;
  if (info->fMask & SIF_RANGE) {
    s->nMin = info->nMin;
    s->nMax = info->nMax;
  }
  if (info->fMask & SIF_PAGE) s->nPage = info->nPage;
  if (info->fMask & SIF_POS) s->nPos = info->nPos;
  winlayer::ClampPage(*s);
  winlayer::ClampPosition(*s);
  const HWND self = m_hWnd;
  // A bar whose range fits in its page is hidden, unless the caller asks
  // for it to stay (SIF_DISABLENOSCROLL); one that no longer fits shows.
  if ((info->fMask & (SIF_RANGE | SIF_PAGE)) && !(info->fMask & SIF_DISABLENOSCROLL))
    winlayer::ShowBar(self, bar, s->nMin < winlayer::LastPosition(*s));
  s = winlayer::BarOf(self, bar);
  if (!s) return 0;
  if (redraw) winlayer::RepaintIfShown(self);
  return s->nPos;
}

BOOL CWnd::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask) const {
  const SCROLLINFO* s = winlayer::BarOf(m_hWnd, bar);
  if (!s || !info) return FALSE;
  if (mask & SIF_RANGE) {
    info->nMin = s->nMin;
    info->nMax = s->nMax;
  }
  if (mask & SIF_PAGE) info->nPage = s->nPage;
  if (mask & SIF_POS) info->nPos = s->nPos;
  if (mask & SIF_TRACKPOS) info->nTrackPos = s->nTrackPos;
  return TRUE;
}

int CWnd::SetScrollPos(int bar, int pos, BOOL redraw) {
  SCROLLINFO* s = winlayer::BarOf(m_hWnd, bar);
  if (!s) return 0;
  const int previous = s->nPos;
  s->nPos = pos;
  winlayer::ClampPosition(*s);
  if (redraw) winlayer::RepaintIfShown(m_hWnd);
  return previous;
}

int CWnd::GetScrollPos(int bar) const {
  const SCROLLINFO* s = winlayer::BarOf(m_hWnd, bar);
  return s ? s->nPos : 0;
}

void CWnd::ScrollWindow(int dx, int dy, LPCRECT scrollRect, LPCRECT) {
  winlayer::Window* w = winlayer::GetWindow(m_hWnd);
  if (!w) return;
  // With a scroll rectangle Windows leaves the child windows where they are.
  if (scrollRect) return;
  for (winlayer::Window* child : w->children) {
    child->rect.left += dx;
    child->rect.right += dx;
    child->rect.top += dy;
    child->rect.bottom += dy;
  }
  winlayer::RepaintIfShown(m_hWnd);
}

namespace winlayer {

bool ScrollRequest(HWND window, int bar, UINT code, int pos) {
  if (!ScrollBarShown(window, bar)) return false;
  // The thumb moves only along the bar, from its first position to its last.
  if (code == SB_THUMBPOSITION || code == SB_THUMBTRACK) {
    const SCROLLINFO& s = bar == SB_HORZ ? GetWindow(window)->hscroll : GetWindow(window)->vscroll;
    pos = std::clamp(pos, s.nMin, std::max(s.nMin, LastPosition(s)));
  }
  const UINT message = bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
  ::SendMessage(window, message, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(pos)), 0);
  return true;
}

}  // namespace winlayer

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

// Windows keeps the position where a page still fits: nMin to
// nMax - max(nPage - 1, 0), and nMin when that range is empty.
void ClampPosition(SCROLLINFO& s) {
  const int top = s.nMax - std::max(static_cast<int>(s.nPage) - 1, 0);
  if (top < s.nMin)
    s.nPos = s.nMin;
  else
    s.nPos = std::clamp(s.nPos, s.nMin, top);
}

}  // namespace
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
  winlayer::ClampPosition(*s);
  const int position = s->nPos;
  if (redraw) winlayer::RepaintIfShown(m_hWnd);
  return position;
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

void ScrollRequest(HWND window, int bar, UINT code, int pos) {
  const UINT message = bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
  ::SendMessage(window, message, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(pos)), 0);
}

}  // namespace winlayer

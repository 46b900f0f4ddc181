/*
 * Turns scroll bar requests into a change of position and moves the panel's rows to match. Scroll
 * asks Step for the distance, then updates the caller's position, the bar and the window contents
 * together; nothing is stored here, so each panel keeps its own positions.
 */
#include "panels/PanelScroll.h"

#include <algorithm>
#include <cstdlib>

namespace panelscroll {

int Range(int windowExtent, int scrollExtent) { return std::abs(windowExtent - scrollExtent); }

bool Step(UINT sbCode, UINT thumbPos, int range, int position, int* delta) {
  // A range of 400 gives a line of 20 and a page of 40; a range of 60 would give 3 and 6, so the
  // line is raised to 5.
  const int line = std::max(range / 20, 5);
  const int page = std::max(range / 10, 5);
  switch (sbCode) {
    case SB_LINEUP:
      // From position 12 with a line of 20 the step is -12, which ends exactly at 0.
      if (position <= 0) return false;
      *delta = -std::min(position, line);
      return true;
    case SB_LINEDOWN:
      if (position >= range) return false;
      *delta = std::min(range - position, line);
      return true;
    case SB_PAGEUP:
      if (position <= 0) return false;
      *delta = -std::min(position, page);
      return true;
    case SB_PAGEDOWN:
      if (position >= range) return false;
      *delta = std::min(range - position, page);
      return true;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      *delta = static_cast<int>(thumbPos) - position;
      return true;
    default:
      return false;
  }
}

bool Scroll(CWnd& panel, int bar, UINT sbCode, UINT thumbPos, int range, int& position) {
  int delta = 0;
  if (!Step(sbCode, thumbPos, range, position, &delta)) return false;
  position += delta;
  panel.SetScrollPos(bar, position, TRUE);
  // The rows move against the position: scrolling down by 20 shifts them 20 pixels up.
  if (bar == SB_VERT)
    panel.ScrollWindow(0, -delta);
  else
    panel.ScrollWindow(-delta, 0);
  return true;
}

void SetBar(CWnd& panel, int bar, int maximum, int page) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  info.nMin = 0;
  info.nMax = maximum;
  info.nPage = static_cast<UINT>(page);
  info.nPos = 0;
  panel.SetScrollInfo(bar, &info, TRUE);
}

}  // namespace panelscroll

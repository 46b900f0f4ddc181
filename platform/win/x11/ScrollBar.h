#pragma once
// A scroll bar's parts as Windows lays them out: an arrow button at each
// end, the track between them and the thumb in the track, its length the
// page's share of the range. The same parts serve drawing and the mouse.
#include "Canvas.h"

namespace winlayer::x11 {

struct ScrollBarParts {
  bool vertical = true;
  RECT bar{}, lineUp{}, lineDown{}, track{};
  RECT thumb{};           // empty when the range fits the page: no thumb
  int span = 0;           // the positions the thumb can take: nMax - nMin + 1 - nPage
  int travel = 0;         // the pixels it can move in
  int minimum = 0;
};

ScrollBarParts PartsOf(const RECT& bar, bool vertical, const SCROLLINFO& info);

// The position that a thumb whose leading edge lies `offset` pixels into
// the track stands for, kept within the range.
int PositionAt(const ScrollBarParts& parts, int offset);

void DrawScrollBar(Canvas& canvas, const ScrollBarParts& parts, bool enabled);

// A raised push-button face, as Windows draws a button that is up.
void DrawRaised(Canvas& canvas, const RECT& r);

}  // namespace winlayer::x11

/*
 * Splits a scroll bar's rectangle and SCROLLINFO into arrows, track and thumb, paints them, and
 * turns a thumb offset back into a scroll position. PartsOf does the geometry; DrawScrollBar and
 * PositionAt work from its result, so the picture and a drag use the same numbers. Parts taken
 * before a change of range, page or position are stale and must be computed again.
 */
#include "ScrollBar.h"

#include <algorithm>

namespace winlayer::x11 {
namespace {

constexpr int kMinThumb = 8;

int Length(const RECT& r, bool vertical) { return vertical ? r.bottom - r.top : r.right - r.left; }

}  // namespace

ScrollBarParts PartsOf(const RECT& bar, bool vertical, const SCROLLINFO& info) {
  ScrollBarParts p;
  p.vertical = vertical;
  p.bar = bar;
  p.minimum = info.nMin;
  // Arrow buttons are square; in a short bar they share it.
  const int thickness = vertical ? bar.right - bar.left : bar.bottom - bar.top;
  // A vertical bar 16 wide and 200 high gets arrows of 16 and a track of 168; one 20 high gets
  // arrows of 10 and an empty track.
  const int arrow = std::min(thickness, Length(bar, vertical) / 2);
  if (vertical) {
    p.lineUp = RECT{bar.left, bar.top, bar.right, bar.top + arrow};
    p.lineDown = RECT{bar.left, bar.bottom - arrow, bar.right, bar.bottom};
    p.track = RECT{bar.left, p.lineUp.bottom, bar.right, p.lineDown.top};
  } else {
    p.lineUp = RECT{bar.left, bar.top, bar.left + arrow, bar.bottom};
    p.lineDown = RECT{bar.right - arrow, bar.top, bar.right, bar.bottom};
    p.track = RECT{p.lineUp.right, bar.top, p.lineDown.left, bar.bottom};
  }
  const long long range = static_cast<long long>(info.nMax) - info.nMin + 1;
  const int page = static_cast<int>(info.nPage);
  const int trackLength = Length(p.track, vertical);
  // Returning here leaves the thumb empty and travel at 0, which DrawScrollBar and PositionAt take
  // as nothing to scroll. The track test also keeps the clamp below valid, whose lower bound must
  // not exceed its upper one.
  if (range <= 0 || page >= range || trackLength < kMinThumb) return p;
  // For a range of 0 to 99, page 20 and a track of 168, the thumb is 168 * 20 / 100 = 33, travel
  // 135 and span 80; position 40 then starts it at 135 * 40 / 80 = 67.
  int thumb = page > 0 ? static_cast<int>(trackLength * static_cast<long long>(page) / range) : kMinThumb;
  thumb = std::clamp(thumb, kMinThumb, trackLength);
  p.span = static_cast<int>(range - std::max(page, 1) + (page > 0 ? 0 : 1));
  p.travel = trackLength - thumb;
  const int at = p.span > 0 ? static_cast<int>(static_cast<long long>(p.travel) * (info.nPos - info.nMin) / p.span) : 0;
  const int start = std::clamp(at, 0, p.travel);
  if (vertical)
    p.thumb = RECT{bar.left, p.track.top + start, bar.right, p.track.top + start + thumb};
  else
    p.thumb = RECT{p.track.left + start, bar.top, p.track.left + start + thumb, bar.bottom};
  return p;
}

// The reverse of the thumb placement in PartsOf: with span 80 and travel 135, offset 67 gives (67
// * 80 + 67) / 135 = 40. A travel of 0 must leave early, as it is the divisor.
int PositionAt(const ScrollBarParts& p, int offset) {
  if (p.travel <= 0) return p.minimum;
  const int clamped = std::clamp(offset, 0, p.travel);
  // Rounded to the nearest position, as the thumb is dragged.
  return p.minimum + static_cast<int>((static_cast<long long>(clamped) * p.span + p.travel / 2) / p.travel);
}

void DrawRaised(Canvas& canvas, const RECT& r) {
  canvas.Fill(r, kFace);
  canvas.Edge(r, kLight, kDarkShadow);
  canvas.Edge(RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, kHighlight, kShadow);
}

void DrawScrollBar(Canvas& canvas, const ScrollBarParts& p, bool enabled) {
  // The classic track is a dither of the face and the highlight; a flat
  // tone between them stands for it.
  canvas.Fill(p.track, 0xE0E0E0);
  // Without a thumb there is nowhere to scroll, so the arrows are grey even on an enabled bar.
  const COLORREF arrow = enabled && p.thumb.right > p.thumb.left ? kText : kGrayText;
  for (const RECT* button : {&p.lineUp, &p.lineDown}) {
    DrawRaised(canvas, *button);
    const int cx = (button->left + button->right) / 2;
    const int cy = (button->top + button->bottom) / 2;
    const bool down = button == &p.lineDown;
    if (p.vertical)
      canvas.Triangle(cx, cy - (down ? 1 : 2), 4, down, true, arrow);
    else
      canvas.Triangle(cx - (down ? 1 : 2), cy, 4, down, false, arrow);
  }
  if (p.thumb.right > p.thumb.left) DrawRaised(canvas, p.thumb);
}

}  // namespace winlayer::x11

#pragma once
// The scroll rule shared by the four row panels. A panel's rows scroll by
// whole pixels: a line is a twentieth of the range, a page a tenth, each at
// least 5 pixels, and neither goes below 0 or beyond the range; the thumb is
// followed to whatever position the bar reports.
#include "win/Afx.h"

namespace panelscroll {

// The range of an axis: the distance between the panel's template-sized
// window extent and the content size as the last size change copied it.
int Range(int windowExtent, int scrollExtent);

// The step a request makes from position P within range R; false when the
// request does not act (P already at that edge, or a code that is ignored).
bool Step(UINT sbCode, UINT thumbPos, int range, int position, int* delta);

// Applies a request to one axis of the panel (SB_VERT or SB_HORZ): moves the
// position, the bar and the rows. False when nothing happened; the caller
// then returns without the default handling.
bool Scroll(CWnd& panel, int bar, UINT sbCode, UINT thumbPos, int range, int& position);

// Sets a bar from the content size and the client size, at position 0.
void SetBar(CWnd& panel, int bar, int maximum, int page);

}  // namespace panelscroll

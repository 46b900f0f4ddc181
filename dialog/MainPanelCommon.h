#pragma once
// What the predefined and the missing panel do alike: the row cursor and
// the scroll handling. Both panels declare the same members (in their own
// order), so one template serves both.
#include "dialog/PanelScroll.h"
#include "dialog/RowBuilder.h"

namespace mainpanel {

constexpr int kRowStep = 25;

// The first row's top is 50; a label or edit box is 20 pixels high, a
// drop-down list 120 with its list.
template <typename Panel>
void StartRowCursor(Panel& panel) {
  panel.m_nLabelTop = panel.m_nEditTop = panel.m_nComboTop = 50;
  panel.m_nLabelBottom = panel.m_nEditBottom = 70;
  panel.m_nComboBottom = 170;
}

template <typename Panel>
RowPlace CursorPlace(const Panel& panel) {
  return {panel.m_nLabelTop, panel.m_nLabelBottom, panel.m_nEditTop,
          panel.m_nEditBottom, panel.m_nComboTop, panel.m_nComboBottom};
}

// A model-only row leaves the drop-down cursor where it is.
template <typename Panel>
void AdvanceRowCursor(Panel& panel, bool dropDownToo) {
  panel.m_nLabelTop += kRowStep;
  panel.m_nLabelBottom += kRowStep;
  panel.m_nEditTop += kRowStep;
  panel.m_nEditBottom += kRowStep;
  if (!dropDownToo) return;
  panel.m_nComboTop += kRowStep;
  panel.m_nComboBottom += kRowStep;
}

// Escape in a row closes as Escape in the main dialog does.
inline void PassCancelToMainDialog(CWnd& panel) {
  if (CWnd* dialog = panel.GetParent()) dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

// The rows plus two rows' margin.
inline int ContentHeight(int rows) { return (rows + 2) * kRowStep; }

// The bars take their range from the content and the client size; the
// position and the rows stay where they are.
template <typename Panel>
void SetScrollBars(Panel& panel, int cx, int cy, int horizontalMax) {
  panel.m_nScrollHeight = panel.m_nContentHeight;
  panel.m_nScrollWidth = panel.m_nContentWidth;
  panelscroll::SetBar(panel, SB_VERT, panel.m_nContentHeight, cy);
  panelscroll::SetBar(panel, SB_HORZ, horizontalMax, cx);
}

// The steps take their range from the template-sized window rectangle.
template <typename Panel>
bool ScrollVertically(Panel& panel, UINT sbCode, UINT pos) {
  const int range = panelscroll::Range(panel.m_rcWindow.bottom - panel.m_rcWindow.top, panel.m_nScrollHeight);
  return panelscroll::Scroll(panel, SB_VERT, sbCode, pos, range, panel.m_nScrollY);
}

template <typename Panel>
bool ScrollHorizontally(Panel& panel, UINT sbCode, UINT pos) {
  const int range = panelscroll::Range(panel.m_rcWindow.right - panel.m_rcWindow.left, panel.m_nScrollWidth);
  return panelscroll::Scroll(panel, SB_HORZ, sbCode, pos, range, panel.m_nScrollX);
}

}  // namespace mainpanel

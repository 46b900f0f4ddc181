/*
 * Connects the window messages of a row panel to the shared scroll functions. A size change copies
 * the content size and sets the bars from it; later scroll requests work out their range from that
 * copy and from the kept template rectangle, and advance the panel's own position.
 */
#include "panels/RowPanel.h"

#include "panels/PanelScroll.h"

BEGIN_MESSAGE_MAP(CRowPanel, CDialog)
  ON_WM_SIZE()
  ON_WM_VSCROLL()
  ON_WM_HSCROLL()
END_MESSAGE_MAP()

CRowPanel::CRowPanel(UINT templateId, CWnd* parent, Scrolling scrolling)
    : CDialog(templateId, parent), m_scrolling(scrolling) {}

void CRowPanel::OnOK() {}

// Sends the parent the same command as a click on its Cancel button, so Escape in a row takes the
// dialog's normal way out.
void CRowPanel::OnCancel() {
  if (CWnd* dialog = GetParent()) dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

void CRowPanel::KeepTemplateRect() { GetWindowRect(&m_rcWindow); }

void CRowPanel::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  // Scrolling uses these copies, so a content size set later has no effect on the range until the
  // next size change.
  m_nScrollHeight = m_nContentHeight;
  m_nScrollWidth = m_nContentWidth;
  panelscroll::SetBar(*this, SB_VERT, m_nContentHeight, cy);
  if (m_scrolling == Scrolling::BothWays) panelscroll::SetBar(*this, SB_HORZ, HorizontalBarMax(m_nContentWidth), cx);
}

void CRowPanel::OnVScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar) {
  const int range = panelscroll::Range(m_rcWindow.bottom - m_rcWindow.top, m_nScrollHeight);
  if (!panelscroll::Scroll(*this, SB_VERT, sbCode, pos, range, m_nScrollY)) return;
  CDialog::OnVScroll(sbCode, pos, scrollBar);
}

// A panel that scrolls vertically only leaves the request to the window.
void CRowPanel::OnHScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar) {
  if (m_scrolling == Scrolling::BothWays) {
    const int range = panelscroll::Range(m_rcWindow.right - m_rcWindow.left, m_nScrollWidth);
    if (!panelscroll::Scroll(*this, SB_HORZ, sbCode, pos, range, m_nScrollX)) return;
  }
  CDialog::OnHScroll(sbCode, pos, scrollBar);
}

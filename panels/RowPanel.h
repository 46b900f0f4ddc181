#pragma once
// The base of the row panels: a modeless child dialog whose rows of controls
// scroll by the shared scroll rule, vertically or both ways. The derived
// panel creates its window in its own constructor, so that its OnInitDialog
// runs, and tells the base the size of the rows it built.
#include "win/Afx.h"

class CRowPanel : public CDialog {
 public:
  enum class Scrolling { Vertical, BothWays };

 protected:
  CRowPanel(UINT templateId, CWnd* parent, Scrolling scrolling);

  // Enter and Escape in a row's control reach the panel, the innermost
  // dialog around it; CDialog would end the panel and hide every row while
  // the dialog stays open. Enter is ignored, and Escape goes on to the
  // dialog, which asks before it closes.
  void OnOK() override;
  void OnCancel() override;

  // The bars take the content size as maximum and the client size as page,
  // at position 0; the rows stay where they are.
  void OnSize(UINT type, int cx, int cy);
  void OnVScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar);
  void OnHScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar);

  // Keeps the window rectangle, from which the scroll steps take their
  // range; taken by OnInitDialog while the panel has its template's size,
  // before the dialog moves it. Until then the rectangle is empty.
  void KeepTemplateRect();
  void SetContentWidth(int width) { m_nContentWidth = width; }
  void SetContentHeight(int height) { m_nContentHeight = height; }
  // The maximum of the horizontal bar, read at each size change; the
  // content width unless the panel widens or narrows it.
  virtual int HorizontalBarMax(int contentWidth) const { return contentWidth; }

 private:
  const Scrolling m_scrolling;
  RECT m_rcWindow{};  // screen pixels
  int m_nContentWidth = 0;
  int m_nContentHeight = 0;
  // The content size as the last size change took it.
  int m_nScrollWidth = 0;
  int m_nScrollHeight = 0;
  int m_nScrollX = 0;
  int m_nScrollY = 0;

  DECLARE_MESSAGE_MAP()
};

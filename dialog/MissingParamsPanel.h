#pragma once
// The right panel of the main dialog: a row for every predefined parameter
// that the model lacks. Its rows sit 10 pixels further left than those of
// the predefined panel and have no "*" marker.
#include "win/Afx.h"

class CMissingParamsPanel : public CDialog {
 public:
  // Creates the panel window as a child of the parent; the rows are built
  // inside. The predefined panel, always built just before, has released
  // the previous rows.
  explicit CMissingParamsPanel(CWnd* parent);

  BOOL PreTranslateMessage(MSG* msg) override;

  RECT m_rcWindow{};  // screen rectangle at the template's size, taken by OnInitDialog
  int m_nScrollY = 0;
  int m_nScrollX = 0;
  int m_nContentHeight = 0;
  int m_nContentWidth = 0;
  int m_nScrollHeight = 0;
  int m_nScrollWidth = 0;
  DWORD m_dwComboStyle = 0;
  int m_nEditTop = 0, m_nEditBottom = 0;
  int m_nLabelTop = 0, m_nLabelBottom = 0;
  int m_nComboTop = 0, m_nComboBottom = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // Enter and Escape in a row's edit box or drop-down list reach the panel,
  // the innermost dialog around it; CDialog would end the panel and hide
  // its rows while the main dialog stays open. Enter is ignored, and Escape
  // goes on to the main dialog, which asks before it closes.
  void OnOK() override;
  void OnCancel() override;

  void OnHScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar);
  void OnVScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar);
  void OnSize(UINT type, int cx, int cy);
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
  void OnPaint();

 private:
  // False after the limit message when a row would need a slot past the
  // arrays' end.
  bool BuildMissingRows(int nameWidth);

  DECLARE_MESSAGE_MAP()
};

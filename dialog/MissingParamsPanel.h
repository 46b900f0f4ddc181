#pragma once
// The right panel of the main dialog: a row for every predefined parameter
// that the model lacks. Its rows sit 10 pixels further left than those of
// the predefined panel and have no "*" marker.
#include "dialog/RowBuilder.h"
#include "panels/RowPanel.h"
#include "win/Afx.h"

class CMissingParamsPanel : public CRowPanel {
 public:
  // Creates the panel window as a child of the parent; the rows are built
  // inside. The predefined panel, always built just before, has released
  // the previous rows.
  explicit CMissingParamsPanel(CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  // Narrowed by the panel shift, by which the panel moves right.
  int HorizontalBarMax(int contentWidth) const override;
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
  void OnPaint();

 private:
  // False after the limit message when a row would need a slot past the
  // arrays' end.
  bool BuildMissingRows(int nameWidth);

  RowCursor m_cursor;
  DWORD m_dwComboStyle = 0;

  DECLARE_MESSAGE_MAP()
};

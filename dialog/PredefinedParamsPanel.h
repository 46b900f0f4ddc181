#pragma once
// The left panel of the main dialog: a row for every predefined parameter
// the model has (or that was added), then a row for every model-only
// string parameter. A mandatory row has a "*" in front of its label.
#include "dialog/RowBuilder.h"
#include "panels/RowPanel.h"
#include "win/Afx.h"

class CPredefinedParamsPanel : public CRowPanel {
 public:
  // Creates the panel window as a child of the parent; the rows are built
  // inside. The rows of the previous build are released first.
  explicit CPredefinedParamsPanel(CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  // Widened by the panel shift, as the panel is.
  int HorizontalBarMax(int contentWidth) const override;
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
  void OnPaint();

 private:
  // False after the limit message when a row would need a slot past the
  // arrays' end.
  bool BuildPresentRows(int nameWidth);
  bool BuildModelOnlyRows(int nameWidth);

  RowCursor m_cursor;
  DWORD m_dwComboStyle = 0;

  DECLARE_MESSAGE_MAP()
};

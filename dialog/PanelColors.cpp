// The colours of the main panels' row controls, chosen by control id at
// every paint: edit boxes and drop-down lists white on black, model-only
// labels blue and the "*" markers red on light grey. An edit box of a
// predefined parameter shows its text in red while its value, blanks
// around it not counted, is longer than the length check before an update
// lets through.
#include "data/Records.h"
#include "dialog/MissingParamsPanel.h"
#include "dialog/PredefinedParamsPanel.h"
#include "dialog/RowControls.h"
#include "dialog/Validate.h"
#include "res/resource.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

bool InRange(int id, int first) { return id >= first && id < first + kRowSlots; }

// The PredefParam whose edit box is being drawn; null for a model-only
// row's edit box, which no length binds.
const PredefParam* ParamOfEdit(const CWnd& edit) {
  if (!g_pTables) return nullptr;
  const PredefParam* found = nullptr;
  ForEachRecord(g_pTables->predefParams.get(), g_pTables->predefCount, [&](const PredefParam& param, int slot) {
    if (!found && slot < kRowSlots && g_editCtrls[slot] && g_editCtrls[slot]->m_hWnd == edit.m_hWnd)
      found = &param;
  });
  return found;
}

bool IsOverLong(const CWnd& edit) {
  const PredefParam* param = ParamOfEdit(edit);
  if (!param) return false;
  CString text;
  edit.GetWindowText(text);
  text.TrimLeft();
  text.TrimRight();
  return text.GetLength() > LengthLimit(*param);
}

void SetColors(CDC& dc, COLORREF background, COLORREF text) {
  dc.SetBkColor(background);
  dc.SetTextColor(text);
}

// Edit boxes and drop-down lists, coloured alike in both panels.
bool ColorField(CDC& dc, CWnd& control) {
  const int id = control.GetDlgCtrlID();
  if (InRange(id, kFirstEditId)) {
    SetColors(dc, kBlack, IsOverLong(control) ? kRed : kWhite);
    return true;
  }
  if (InRange(id, kFirstComboId)) {
    SetColors(dc, kBlack, kWhite);
    return true;
  }
  return false;
}

// Labels of ordinary rows, the legend's text and the panel keep what the
// base handler set.
void ColorPredefinedControl(CDC& dc, CWnd& control) {
  if (ColorField(dc, control)) return;
  const int id = control.GetDlgCtrlID();
  if (InRange(id, kFirstModelLabelId))
    SetColors(dc, kLightGrey, kBlue);
  else if (InRange(id, kFirstMarkerId) || id == IDC_LEGEND_MARK)
    SetColors(dc, kLightGrey, kRed);
}

}  // namespace

HBRUSH CPredefinedParamsPanel::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
  if (dc && wnd) ColorPredefinedControl(*dc, *wnd);
  return brush;
}

HBRUSH CMissingParamsPanel::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
  if (dc && wnd) ColorField(*dc, *wnd);
  return brush;
}

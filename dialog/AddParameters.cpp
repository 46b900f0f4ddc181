// "Add Parameters": every missing predefined parameter, with the text of its
// row, moves into the predefined panel; nothing reaches the model yet.
#include "dialog/QuorvelDlg.h"
#include "dialog/RowControls.h"
#include "dialog/RowText.h"
#include "dialog/ShownRows.h"
#include "res/resource.h"

namespace {

// Whatever the row holds becomes the value, also an empty text or "-???-".
// A parameter past the panel's last row keeps the value it had.
void AddMissingRows(ParamTables& tables) {
  ForEachRecord(tables.predefParams.get(), tables.predefCount, [](PredefParam& param, int slot) {
    if (param.present) return;
    param.present = true;
    if (!HasRowControl(param, slot)) return;
    param.value = param.hasChoices ? RowSelectedText(param, slot).str() : TrimmedRowEditText(slot).str();
  });
}

}  // namespace

void CQuorvelDlg::OnAddParameters() {
  if (m_bParamsBusy || !g_pTables) return;
  m_bParamsBusy = true;
  // The rebuilt panels show the records, so the texts typed into the
  // present rows are stored as well; they are read before the missing rows
  // join them.
  StoreShownRows(ReadShownRows());
  AddMissingRows(*g_pTables);

  EnableItem(IDC_ADD_PARAMETERS, false);
  m_zelmCombo.EnableWindow(TRUE);
  FillZelmCombo();
  m_pPredefinedPanel.reset();
  m_pMissingPanel.reset();
  OnInitDialog();
  g_nMissingRows = 0;
  m_bParamsBusy = false;
}

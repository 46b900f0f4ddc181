/*
 * Holds the control slots, id counters and row counts that the panels and the row readers share.
 */
#include "dialog/RowControls.h"

RowSlots<CStatic> g_labelCtrls;
RowSlots<CEdit> g_editCtrls;
RowSlots<CComboBox> g_comboCtrls;
RowSlots<CStatic> g_markerCtrls;

int g_nNextEditId = kFirstEditId;
int g_nNextComboId = kFirstComboId;
int g_nNextLabelId = kFirstLabelId;
int g_nNextModelLabelId = kFirstModelLabelId;
int g_nNextMarkerId = kFirstMarkerId;

int g_nPredefRows = 0;
int g_nMissingRows = 0;
int g_nPanelShift = 0;

// The id counters and row counts keep their values; a panel build resets them itself.
void ReleaseRowControls() {
  for (int slot = 0; slot < kRowSlots; ++slot) {
    g_labelCtrls[slot].reset();
    g_editCtrls[slot].reset();
    g_comboCtrls[slot].reset();
    g_markerCtrls[slot].reset();
  }
}

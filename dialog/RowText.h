#pragma once
// Reading the row controls of the main panels as the parameter buttons read
// them.
#include "data/Records.h"
#include "dialog/ListWalk.h"
#include "win/Afx.h"

// The row control in a slot; null where its panel built none (an empty
// slot, or one past the arrays' end).
CEdit* RowEdit(int slot);
CComboBox* RowCombo(int slot);

// The window text of the slot's edit box, as it stands or trimmed of white
// space at both ends; empty when the slot has no edit box.
CString RowEditText(int slot);
CString TrimmedRowEditText(int slot);

// The text of the selected entry of the slot's drop-down list; the empty
// text when nothing is selected (a list without values). The record's
// selectedIndex becomes the position of the last of its allowed values that
// equals the text without regard to case; it stays when none does.
CString RowSelectedText(PredefParam& param, int slot);

// Whether the row of a predefined parameter has its control.
bool HasRowControl(const PredefParam& param, int slot);

// Visits the model-only parameters in list order with their slots
// (predefCount + their own position).
template <typename Visit>
void ForEachModelOnlyRow(ParamTables& tables, Visit visit) {
  int position = 0;
  ForEachRecord(tables.modelParams.get(), tables.modelCount, [&](ModelParam& param, int) {
    if (param.modelOnly) visit(param, tables.predefCount + position++);
  });
}

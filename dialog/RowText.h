#pragma once
// Reading the row controls of the main panels as the parameter buttons read
// them.
#include <optional>

#include "data/Records.h"
#include "win/Afx.h"

// The row control in a slot; null where its panel built none (an empty
// slot, or one past the arrays' end).
CEdit* RowEdit(int slot);
CComboBox* RowCombo(int slot);

// The window text of the slot's edit box, as it stands or trimmed of white
// space at both ends; empty when the slot has no edit box.
CString RowEditText(int slot);
CString TrimmedRowEditText(int slot);

// The text of the selected entry of the slot's drop-down list; none when
// nothing is selected (a list without values) or the slot has no list.
std::optional<CString> RowSelection(int slot);

// The position of the last of the record's allowed values that equals the
// text without regard to case; -1 when none does.
int LastAllowedIndex(const PredefParam& param, const CString& text);

// The selected text, the empty text when nothing is selected. The record's
// selectedIndex becomes LastAllowedIndex of the text; it stays when nothing
// is selected or no allowed value equals the text.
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

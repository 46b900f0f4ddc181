/*
 * Reads edit boxes and drop-down lists by slot number and matches a selected text to the record's
 * allowed values. A slot without a control gives an empty text or no selection, so callers that
 * must tell this from an empty box ask HasRowControl first.
 */
#include "dialog/RowText.h"

#include <algorithm>

#include "data/Text.h"
#include "dialog/RowControls.h"

namespace {

// Model-only slots are computed as predefCount plus a position and can pass the end of the arrays.
bool InSlots(int slot) { return slot >= 0 && slot < kRowSlots; }

}  // namespace

CEdit* RowEdit(int slot) { return InSlots(slot) ? g_editCtrls[slot].get() : nullptr; }

CComboBox* RowCombo(int slot) { return InSlots(slot) ? g_comboCtrls[slot].get() : nullptr; }

CString RowEditText(int slot) {
  CString text;
  if (CEdit* edit = RowEdit(slot)) edit->GetWindowText(text);
  return text;
}

CString TrimmedRowEditText(int slot) {
  CString text = RowEditText(slot);
  text.Trim();
  return text;
}

std::optional<CString> RowSelection(int slot) {
  CComboBox* combo = RowCombo(slot);
  if (!combo) return std::nullopt;
  const int index = static_cast<int>(combo->SendMessage(CB_GETCURSEL));
  if (index < 0) return std::nullopt;
  CString text;
  combo->GetLBText(index, text);
  return text;
}

int LastAllowedIndex(const PredefParam& param, const CString& text) {
  const int count = std::min(param.allowedCount, static_cast<int>(param.allowedValues.size()));
  int found = -1;
  for (int i = 0; i < count; ++i) {
    // The search goes on after a match, so for the values "A", "b", "B" the text "B" gives 2.
    if (EqualsNoCase(param.allowedValues[i], text.str())) found = i;
  }
  return found;
}

CString RowSelectedText(PredefParam& param, int slot) {
  const std::optional<CString> text = RowSelection(slot);
  if (!text) return CString();
  const int index = LastAllowedIndex(param, *text);
  if (index >= 0) param.selectedIndex = index;
  return *text;
}

bool HasRowControl(const PredefParam& param, int slot) {
  return param.hasChoices ? RowCombo(slot) != nullptr : RowEdit(slot) != nullptr;
}

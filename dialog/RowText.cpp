#include "dialog/RowText.h"

#include <algorithm>

#include "data/Text.h"
#include "dialog/RowControls.h"

namespace {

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

CString RowSelectedText(PredefParam& param, int slot) {
  CString text;
  CComboBox* combo = RowCombo(slot);
  if (!combo) return text;
  const int index = static_cast<int>(combo->SendMessage(CB_GETCURSEL));
  if (index < 0) return text;
  combo->GetLBText(index, text);
  const int count = std::min(param.allowedCount, static_cast<int>(param.allowedValues.size()));
  for (int i = 0; i < count; ++i) {
    if (EqualsNoCase(param.allowedValues[i], text.str())) param.selectedIndex = i;
  }
  return text;
}

bool HasRowControl(const PredefParam& param, int slot) {
  return param.hasChoices ? RowCombo(slot) != nullptr : RowEdit(slot) != nullptr;
}

#include "dialog/ParamWrites.h"

#include "data/Messages.h"
#include "data/Text.h"
#include "dialog/RowText.h"
#include "dialog/Validate.h"

namespace {

// The row's text by the rule of its kind, stored into the record.
CString StorePredefRow(PredefParam& param, int slot) {
  CString text;
  if (param.hasChoices) {
    text = RowSelectedText(param, slot);
    if (param.notInModel) text.Trim();
  } else {
    text = TrimmedRowEditText(slot);
  }
  param.value = text.str();
  return text;
}

// The part must have exactly one material for MATERIAL_NAME_1 to be
// created; otherwise the row is kept out of the model without a word.
bool IsCreated(const PredefParam& param) {
  return !EqualsNoCase(param.name, "MATERIAL_NAME_1") || CurrentMaterialCount() == 1;
}

void StorePredefRows(ParamTables& tables, std::vector<ParamWrite>& writes) {
  ForEachRecord(tables.predefParams.get(), tables.predefCount, [&](PredefParam& param, int slot) {
    if (!param.present || !HasRowControl(param, slot)) return;
    const CString text = StorePredefRow(param, slot);
    if (param.notInModel && !IsCreated(param)) return;
    writes.push_back({&param, param.name, text, param.notInModel});
  });
}

void StoreModelOnlyRows(ParamTables& tables, std::vector<ParamWrite>& writes) {
  ForEachModelOnlyRow(tables, [&](ModelParam& param, int slot) {
    if (!RowEdit(slot)) return;
    CString text = RowEditText(slot);
    param.value = text.str();
    text.Trim();
    writes.push_back({nullptr, param.name, text, false});
  });
}

}  // namespace

std::vector<ParamWrite> StoreShownRows() {
  std::vector<ParamWrite> writes;
  if (!g_pTables) return writes;
  StorePredefRows(*g_pTables, writes);
  StoreModelOnlyRows(*g_pTables, writes);
  return writes;
}

bool FitsHostLimits(const std::vector<ParamWrite>& writes) {
  for (const ParamWrite& write : writes) {
    const CString name(write.name);
    if (name.GetLength() > kHostNameMax) {
      ShowError(NameLengthMessage(write.create, name));
      return false;
    }
    if (write.text.GetLength() > kHostValueMax) {
      ShowError(LengthMessage(write.create, name, write.text, kHostValueMax));
      return false;
    }
  }
  return true;
}

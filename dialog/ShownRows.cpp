/*
 * Takes a snapshot of the shown rows, from which both the table records and the host's texts are
 * derived. ReadShownRows changes no record; StoreShownRows later copies the snapshot back.
 * HostText and IsWritten decide what the host gets, and FitsHostLimits checks exactly that. The
 * rows point into the records of g_pTables, so the tables must outlive them.
 */
#include "dialog/ShownRows.h"

#include "data/Messages.h"
#include "data/SpecialNames.h"
#include "data/Text.h"
#include "dialog/RowText.h"
#include "dialog/Validate.h"

namespace {

// False for a choice row of a parameter the model has and nothing selected;
// an added one with nothing selected is created with the empty text.
bool ReadPredefRow(PredefParam& param, ShownRow& row) {
  if (!param.hasChoices) {
    row.text = RowEditText(row.slot);
    return true;
  }
  const std::optional<CString> selected = RowSelection(row.slot);
  if (!selected && !param.notInModel) return false;
  if (selected) {
    row.text = *selected;
    row.selectedIndex = LastAllowedIndex(param, row.text);
  }
  return true;
}

void ReadPredefRows(ParamTables& tables, std::vector<ShownRow>& rows) {
  ForEachRecord(tables.predefParams.get(), tables.predefCount, [&](PredefParam& param, int slot) {
    if (!param.present || !HasRowControl(param, slot)) return;
    ShownRow row{.predef = &param, .slot = slot, .name = param.name, .create = param.notInModel};
    if (ReadPredefRow(param, row)) rows.push_back(row);
  });
}

void ReadModelOnlyRows(ParamTables& tables, std::vector<ShownRow>& rows) {
  ForEachModelOnlyRow(tables, [&](ModelParam& param, int slot) {
    if (!RowEdit(slot)) return;
    rows.push_back({.modelParam = &param, .slot = slot, .name = param.name, .text = RowEditText(slot)});
  });
}

}  // namespace

std::vector<ShownRow> ReadShownRows() {
  std::vector<ShownRow> rows;
  if (!g_pTables) return rows;
  ReadPredefRows(*g_pTables, rows);
  ReadModelOnlyRows(*g_pTables, rows);
  return rows;
}

CString HostText(const ShownRow& row) {
  CString text = row.text;
  // A listed choice of a parameter the model has goes out unchanged, since trimming could make it
  // differ from its allowed value; a typed " 5 " becomes "5".
  const bool asListed = row.predef && row.predef->hasChoices && !row.create;
  if (!asListed) text.Trim();
  return text;
}

bool IsWritten(const ShownRow& row) {
  if (!row.create || !EqualsNoCase(row.name, kMaterialParamName)) return true;
  return CurrentMaterialCount() == 1;
}

void StoreShownRows(const std::vector<ShownRow>& rows) {
  for (const ShownRow& row : rows) {
    if (row.modelParam) {
      // The record keeps the untrimmed text, while HostText trims it for the host.
      row.modelParam->value = row.text.str();
      continue;
    }
    row.predef->value = HostText(row).str();
    // A text that equals no allowed value has index -1 and leaves the record's selection as it
    // was.
    if (row.selectedIndex >= 0) row.predef->selectedIndex = row.selectedIndex;
  }
}

bool FitsHostLimits(const std::vector<ShownRow>& rows) {
  for (const ShownRow& row : rows) {
    // A row that is not written cannot stop the others with an overlong text.
    if (!IsWritten(row)) continue;
    const CString name(row.name);
    if (name.GetLength() > kHostNameMax) {
      ShowError(NameLengthMessage(row.create, name));
      return false;
    }
    const CString text = HostText(row);
    // The text is measured as the host would get it, so trimmed blanks do not count; a length
    // equal to the limit passes.
    if (text.GetLength() > kHostValueMax) {
      ShowError(LengthMessage(row.create, name, text, kHostValueMax));
      return false;
    }
  }
  return true;
}

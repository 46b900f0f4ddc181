#include "dialog/ApplyZelmValues.h"

#include <algorithm>

#include "data/Records.h"
#include "data/Text.h"
#include "dialog/RowBuilder.h"
#include "dialog/RowControls.h"

namespace {

void SelectAllowedValue(PredefParam& param, const std::string& value) {
  const int count = std::min(param.allowedCount, static_cast<int>(param.allowedValues.size()));
  for (int i = 0; i < count; ++i) {
    if (EqualsNoCase(param.allowedValues[i], value)) {
      param.selectedIndex = i;
      return;
    }
  }
}

// The whole value is kept, also one of 256 characters: the row shows it
// whole and the checks before an update hold it to the parameter's limits.
void ApplyEntry(const ZelmEntry& entry, ParamTables& tables) {
  bool valueTaken = false;
  ForEachRecord(tables.predefParams.get(), tables.predefCount, [&](PredefParam& param, int) {
    if (valueTaken || !EqualsNoCase(param.name, entry.name)) return;
    if (param.hasChoices) {
      SelectAllowedValue(param, entry.value);
      return;
    }
    param.value = entry.value;
    valueTaken = true;
  });
}

void RefreshRow(const PredefParam& param, int slot) {
  if (slot >= kRowSlots) return;
  if (param.hasChoices) {
    if (CComboBox* combo = g_comboCtrls[slot].get())
      combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(param.selectedIndex));
    return;
  }
  if (CEdit* edit = g_editCtrls[slot].get()) {
    edit->SetWindowText(param.value.c_str());
    edit->SendMessage(EM_LIMITTEXT, kRowEditLimit);
  }
}

}  // namespace

void ApplyZelmValues(const ZelmEntry* entries, ParamTables* tables) {
  if (!tables) return;
  ForEachRecord(entries, g_nZelmEntries, [&](const ZelmEntry& entry, int) { ApplyEntry(entry, *tables); });
  ForEachRecord(tables->predefParams.get(), tables->predefCount, [](const PredefParam& param, int slot) {
    if (param.present) RefreshRow(param, slot);
  });
}

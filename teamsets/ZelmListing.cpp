/*
 * Gathers the matching names in one pass over the team directory, then puts them into a combo box
 * emptied beforehand.
 */
#include "teamsets/ZelmListing.h"

#include <cstring>

#include "teamsets/ZelmFile.h"
#include "teamsets/ZelmFileExists.h"

std::vector<CString> ListZelmFiles() {
  const int extensionLength = static_cast<int>(std::strlen(kZelmExtension));
  std::vector<CString> names;
  FindDirectoryEntry(ZelmSearchPattern(), [&](const CString& entryName) {
    // A four-character name gives -1 and is skipped; "ab.zelm" gives 2, hence "ab".
    const int stem = entryName.GetLength() - extensionLength;
    if (stem >= 0 && entryName.Right(extensionLength).CompareNoCase(kZelmExtension) == 0)
      names.push_back(entryName.Left(stem));
    // False keeps the search going; true would end it here.
    return false;
  });
  return names;
}

void AddZelmFileNames(CComboBox& combo) {
  for (const CString& name : ListZelmFiles()) combo.AddString(name);
}

void FillZelmListing(CComboBox& combo) {
  // Deleting item 0 moves the others up.
  for (int count = combo.GetCount(); count > 0; --count) combo.DeleteString(0);
  combo.AddString(kZelmSelectItem);
  AddZelmFileNames(combo);
  combo.SetCurSel(0);
}

CString ZelmComboItem(const CComboBox& combo, int index) {
  CString text;
  if (index >= 0 && index < combo.GetCount()) combo.GetLBText(index, text);
  return text;
}

#pragma once
// The ZELM listing rule: which entries of the team directory a ZELM combo
// box offers, and under what names.
#include <vector>

#include "win/Afx.h"

// The first item of every ZELM combo box.
inline constexpr const char* kZelmSelectItem = "--Select--";

// The names of the team directory's ZELM files in directory order: every
// entry but "." and ".." whose name ends in ".zelm" in any letter case,
// without those five characters (a file named just ".zelm" gives the empty
// name). Folders count like files. The directory is searched whole,
// however long its path; one that cannot be searched, or an empty team
// directory, gives no names.
std::vector<CString> ListZelmFiles();

// Appends those names to the combo box, after the items it holds.
void AddZelmFileNames(CComboBox& combo);

// The whole rule: removes every item, adds "--Select--" and the names, and
// selects "--Select--".
void FillZelmListing(CComboBox& combo);

// The text of the item at that index; the empty text when there is none.
CString ZelmComboItem(const CComboBox& combo, int index);

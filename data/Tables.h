#pragma once
// One press's tables: the predefined parameters, the choice lists, the team
// names, the part's materials and the model's string parameters, merged.
#include "data/Records.h"

// Reads every table and the model's data into g_pTables and g_pMaterials.
// The first reader that fails ends the load: everything made by this call is
// released, both globals are left null and the host is not asked for the
// model's data. False then, after the reader's message.
bool LoadTables();

// Each predefined parameter that the model has takes the value of the first
// model parameter of the same name, which is then no longer model-only.
void MergeModelParams(ModelParam& models, int modelCount, PredefParam& predefs, int predefCount);

// Each predefined parameter with a choice list of the same name gets a copy
// of its values; selectedIndex is the last value equal to its value, else 0.
void AttachChoiceLists(PredefParam& predefs, int predefCount, const ChoiceList& lists, int listCount);

// Releases g_pTables with its four lists and g_pMaterials.
void FreeTables();

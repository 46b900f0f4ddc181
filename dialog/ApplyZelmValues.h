#pragma once
#include "data/Records.h"

// Copies the values of a ZELM list (g_nZelmEntries entries from `entries`)
// into the predefined parameters of the same names, then refreshes every
// present row of the predefined panel from its record. An edit parameter
// takes the value of the first such parameter only; a choice parameter
// selects the first allowed value equal to the entry's value and keeps its
// own value. Letter case never counts.
void ApplyZelmValues(const ZelmEntry* entries, ParamTables* tables);

#pragma once
// param_table, the lists of allowed values, and zelm_table, the names of the
// team parameters; both paths come from g_pConfig.
#include "data/Records.h"

// Reads param_table into the ChoiceList list that begins at first; count
// becomes the number of lists. False after an error message when the file
// cannot be opened, has only blank lines, or a list's marker line or size is
// wrong; count is then 0.
bool ReadParamTable(ChoiceList& first, int& count);

// Reads zelm_table into the ZelmEntry list that begins at first, one name
// per line with an empty value; count becomes the number of names. False
// after an error message when the file cannot be opened, holds no name or a
// line is not one name of at most 32 characters; the names stored before a
// bad line stay linked and counted.
bool ReadZelmTable(ZelmEntry& first, int& count);

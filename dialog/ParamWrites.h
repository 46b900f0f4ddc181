#pragma once
// What "Update Parameters" writes into the model, read from the rows of the
// predefined panel.
#include <string>
#include <vector>

#include "data/Records.h"
#include "win/CString.h"

struct ParamWrite {
  PredefParam* predef = nullptr;  // null for a model-only parameter
  std::string name;
  CString text;          // what the host receives
  bool create = false;   // an added parameter, else one the model has
};

// Reads every row of the predefined panel into its record, in list order:
// the predefined parameters the model has (edit text trimmed, selected text
// as it stands), the added ones (trimmed), then the model-only ones (as
// they stand). Returns what is to be written: the model-only parameters
// with their trimmed texts, and no added MATERIAL_NAME_1 unless the part
// has exactly one material. A row whose panel built no control is neither
// read nor written.
std::vector<ParamWrite> StoreShownRows();

// Whether the host can take every name and text whole; false after the
// length message of the first one it cannot.
bool FitsHostLimits(const std::vector<ParamWrite>& writes);

#pragma once
// The rows of the predefined panel as a parameter button reads them: each
// row's text is read once into a list that the button owns, so a row typed
// into, or a ZELM file applied, while one of its messages is open changes
// neither what is checked nor what is written.
#include <string>
#include <vector>

#include "data/Records.h"
#include "win/CString.h"

struct ShownRow {
  PredefParam* predef = nullptr;     // null for a model-only parameter
  ModelParam* modelParam = nullptr;  // null for a predefined one
  int slot = 0;
  std::string name;
  CString text;            // as read; the checks put their corrections here
  bool create = false;     // an added parameter, else one the model has
  int selectedIndex = -1;  // a choice row: the last allowed value equal to its text; -1 for none
};

// Reads every row of the predefined panel, in list order: the present
// predefined parameters, then the model-only ones. A row whose panel built
// no control is not read, nor is a choice row of a parameter the model has
// when its list has no selected entry: the model keeps its value.
std::vector<ShownRow> ReadShownRows();

// What the host receives: an edit row and an added choice trimmed, the
// choice of a parameter the model has as listed, a model-only row trimmed.
CString HostText(const ShownRow& row);

// Whether the row reaches the host: an added MATERIAL_NAME_1 is created
// only when the part has exactly one material, otherwise it is kept out of
// the model without a word.
bool IsWritten(const ShownRow& row);

// Stores the rows into their records: a predefined parameter keeps what the
// host receives (and a choice row its selectedIndex), a model-only one its
// text as read.
void StoreShownRows(const std::vector<ShownRow>& rows);

// Whether the host can take every name and text written whole; false after
// the length message of the first one it cannot.
bool FitsHostLimits(const std::vector<ShownRow>& rows);

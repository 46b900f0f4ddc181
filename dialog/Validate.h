#pragma once
// The rule check that runs before anything is written into the model, and
// the small tests it is made of.
#include <vector>

#include "data/Records.h"
#include "dialog/ShownRows.h"
#include "toolkit/ProToolkit.h"
#include "win/CString.h"

// The most the host takes: a name of 31 characters, a string value of 83,
// each with its terminator in a field of the toolkit.
constexpr int kHostNameMax = PRO_NAME_SIZE - 1;
constexpr int kHostValueMax = PRO_VALUE_SIZE - 1;

// Checks the edit rows of the present predefined parameters among the rows
// read, in list order. The MATERIAL_NAME_1 and SYS_VER rules only warn and
// may correct a row's text, in the list and in its edit box; the date,
// mandatory and length rules fail. The first failure shows its message and
// ends the check with false.
bool ValidateParams(std::vector<ShownRow>& rows);

// The longest value the length rule lets through: the parameter's maximum,
// but never more than the host takes.
int LengthLimit(const PredefParam& param);

// The number of materials of the current model; 0 when it is not a part.
int CurrentMaterialCount();

// False only for a mandatory row ('Y') whose text is empty or "-???-".
bool IsMandatoryFilled(char mandatoryFlag, const CString& text);

// A date of eight characters, YY-MM-DD; the separators are not looked at.
bool IsValidDate(const CString& text);

// 1..99, 1..12 and 1..31; the day is not tested against the month.
bool IsValidYMD(int day, int month, int year);

// The message of a text longer than its limit; the row's kind decides the
// blank after "Parameter:".
CString LengthMessage(bool addedRow, const CString& name, const CString& text, int limit);
// The message of a name longer than the host takes.
CString NameLengthMessage(bool addedRow, const CString& name);

/*
 * Decides whether the rows read from the predefined panel may go into the model. ValidateParams
 * hands the edit rows to CheckRow one after the other; there the material and version rules run
 * first, since they may replace the row's text, and the date, mandatory and length rules then
 * judge what is left. Corrections land in the caller's own list, so the text checked here is also
 * the text the caller goes on to write. The remaining functions are tests and message builders
 * that hold no state, apart from the material count, which is read from g_pMaterials.
 */
#include "dialog/Validate.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/Messages.h"
#include "data/Records.h"
#include "data/SpecialNames.h"
#include "data/Text.h"
#include "dialog/RowText.h"

namespace {

const char kNoMaterialInModel[] = " Material_Name_1 Parameter is not Defined. Ignoring this Parameter";
const char kNoMaterialAdded[] =
    "WARNING!: Since there is no material defined inside the Part, it is an invalid part. Please "
    "define a material to this part. The application will ignore MATERIAL_NAME_1 parameter.";
// The apostrophe is the code-page-1252 right single quotation mark.
const char kMaterialMismatch[] =
    "WARNING!: MATERIAL_NAME_1 parameter doesn\x92t match with the assigned material in the part. "
    "The material name defined for the part will overwrite the entered value.";
const char kManyMaterialsInModel[] =
    "WARNING: The part cannot have more than one material definitions.Please Correct the part.";
const char kManyMaterialsAdded[] =
    "WARNING! : The part cannot have more than one material definitions.Please Correct the part.";
const char kWrongVersion[] =
    "The ProEngineer version is incorrect. The application will change \"SYS_VER\" parameter "
    "value to \"PRO/E 2001\".";
const char kBadDate[] = "CREATION_DATE parameter value format is incorrect. The format should be YY-MM-DD.";
const char kMandatoryFormat[] =
    "ERROR:- Parameter: %s, is a mandatory parameter. Please enter a value which is neither a "
    "NULL value nor a \"-??\?-\" string";

void Warn(const char* text) { ShowMessage(text, MB_ICONWARNING | MB_OK); }

// Trim changes the string it is called on, so a copy is trimmed and the row keeps its text as
// read.
CString Trimmed(const CString& text) {
  CString trimmed = text;
  trimmed.Trim();
  return trimmed;
}

// A rule's correction goes into the list and into the row's edit box before
// its message is shown: a text typed there while the message is open is
// then kept for the next update.
void Correct(ShownRow& row, const char* text) {
  row.text = text;
  // A row without an edit box is still corrected in the list, which is what gets written.
  if (CEdit* edit = RowEdit(row.slot)) edit->SetWindowText(text);
}

// Never fails the check. With no material, or with two or more, it only warns and leaves the text
// alone; only a single material can overwrite it. That last branch may use g_pMaterials untested,
// because a null pointer counts as 0 materials and ends in the first one.
void ApplyMaterialRule(ShownRow& row) {
  const int count = CurrentMaterialCount();
  if (count == 0) {
    Warn(row.create ? kNoMaterialAdded : kNoMaterialInModel);
  } else if (count >= 2) {
    Warn(row.create ? kManyMaterialsAdded : kManyMaterialsInModel);
  } else {
    const std::vector<std::string>& names = g_pMaterials->materialNames;
    // The count and the list are separate fields, so the list may be empty although the count is
    // 1. The name is then empty, and an entered "STEEL" would be replaced by an empty text.
    const std::string material = names.empty() ? std::string() : names.front();
    if (Trimmed(row.text).CompareNoCase(material.c_str()) != 0) {
      Correct(row, material.c_str());
      Warn(kMaterialMismatch);
    }
  }
}

void ApplyVersionRule(ShownRow& row) {
  if (row.text.CompareNoCase(kSysVerValue) == 0) return;
  Correct(row, kSysVerValue);
  ShowError(kWrongVersion);
}

// The rules of one edit row; false after the message of its first failure.
bool CheckRow(ShownRow& row) {
  const PredefParam& param = *row.predef;
  if (EqualsNoCase(param.name, kMaterialParamName)) ApplyMaterialRule(row);
  if (EqualsNoCase(param.name, kSysVerParamName)) ApplyVersionRule(row);
  // Taken only after the two rules above, so that the tests below see a corrected text and not the
  // one first read.
  const CString text = Trimmed(row.text);
  // An empty date fails here, whatever the mandatory flag says, because it is not eight characters
  // long.
  if (EqualsNoCase(param.name, kCreationDateParamName) && !IsValidDate(text)) {
    ShowError(kBadDate);
    return false;
  }
  if (!IsMandatoryFilled(param.mandatoryFlag, text)) {
    CString message;
    message.Format(kMandatoryFormat, param.name.c_str());
    ShowError(message);
    return false;
  }
  const int limit = LengthLimit(param);
  // An empty text passes whatever the limit is, even a negative maximum.
  if (!text.IsEmpty() && text.GetLength() > limit) {
    ShowError(LengthMessage(row.create, param.name.c_str(), text, limit));
    return false;
  }
  return true;
}

// A pair of characters read as atoi reads it.
int PairValue(const CString& text, int first) { return std::atoi(text.Mid(first, 2)); }

}  // namespace

bool ValidateParams(std::vector<ShownRow>& rows) {
  for (ShownRow& row : rows) {
    // CheckRow dereferences predef, so model-only rows must be left out before it is called.
    if (!row.predef || row.predef->hasChoices) continue;
    if (!CheckRow(row)) return false;
  }
  return true;
}

// The host takes no longer value than its string field holds, whatever the
// table allows, so the tighter of the two bounds the row.
int LengthLimit(const PredefParam& param) { return std::min(param.maxLength, kHostValueMax); }

// A negative count is taken as 0, so callers need to tell apart only none, one and several.
int CurrentMaterialCount() { return g_pMaterials ? std::max(g_pMaterials->materialCount, 0) : 0; }

// Expects trimmed text: a text of blanks alone would count as filled.
bool IsMandatoryFilled(char mandatoryFlag, const CString& text) {
  if (mandatoryFlag != 'Y') return true;
  return !(text.IsEmpty() || text == kUnfilledValue);
}

bool IsValidDate(const CString& text) {
  if (text.GetLength() != 8) return false;
  // For "03-07-15" the pairs start at 6, 3 and 0, which gives day 15, month 7 and year 3.
  return IsValidYMD(PairValue(text, 6), PairValue(text, 3), PairValue(text, 0));
}

bool IsValidYMD(int day, int month, int year) {
  return year >= 1 && year <= 99 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

CString LengthMessage(bool addedRow, const CString& name, const CString& text, int limit) {
  CString message;
  if (addedRow) {
    // Format takes variable arguments, where %s needs a plain character pointer; hence the casts
    // of the CString objects.
    message.Format("ERROR:- Parameter:%s, value: %s(%d) - exceeds the character length limit (%d) ",
                   static_cast<LPCTSTR>(name), static_cast<LPCTSTR>(text), text.GetLength(), limit);
  } else {
    message.Format("ERROR:- Parameter: %s, value: %s(%d) - exceeds the character length limit (%d) ",
                   static_cast<LPCTSTR>(name), static_cast<LPCTSTR>(text), text.GetLength(), limit);
  }
  return message;
}

CString NameLengthMessage(bool addedRow, const CString& name) {
  CString message;
  if (addedRow) {
    message.Format("ERROR:- Parameter:%s(%d) - exceeds the character length limit (%d) ",
                   static_cast<LPCTSTR>(name), name.GetLength(), kHostNameMax);
  } else {
    message.Format("ERROR:- Parameter: %s(%d) - exceeds the character length limit (%d) ",
                   static_cast<LPCTSTR>(name), name.GetLength(), kHostNameMax);
  }
  return message;
}

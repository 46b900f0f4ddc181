#include "dialog/Validate.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/Messages.h"
#include "data/Records.h"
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

const char kVersion[] = "PRO/E 2001";
// The default text of a mandatory row, escaped against trigraphs.
const char kUnfilled[] = "-??\?-";

void Warn(const char* text) { ShowMessage(text, MB_ICONWARNING | MB_OK); }

CString RowText(CEdit& edit) {
  CString text;
  edit.GetWindowText(text);
  return text;
}

CString TrimmedText(CEdit& edit) {
  CString text = RowText(edit);
  text.Trim();
  return text;
}

void ApplyMaterialRule(const PredefParam& param, CEdit& edit) {
  const bool added = param.notInModel;
  const int count = CurrentMaterialCount();
  if (count == 0) {
    Warn(added ? kNoMaterialAdded : kNoMaterialInModel);
  } else if (count >= 2) {
    Warn(added ? kManyMaterialsAdded : kManyMaterialsInModel);
  } else {
    const std::vector<std::string>& names = g_pMaterials->materialNames;
    const std::string material = names.empty() ? std::string() : names.front();
    if (TrimmedText(edit).CompareNoCase(material.c_str()) != 0) {
      Warn(kMaterialMismatch);
      edit.SetWindowText(material.c_str());
    }
  }
}

void ApplyVersionRule(CEdit& edit) {
  if (RowText(edit).CompareNoCase(kVersion) == 0) return;
  ShowError(kWrongVersion);
  edit.SetWindowText(kVersion);
}

// The rules of one edit row; false after the message of its first failure.
bool CheckRow(const PredefParam& param, CEdit& edit) {
  if (EqualsNoCase(param.name, "MATERIAL_NAME_1")) ApplyMaterialRule(param, edit);
  if (EqualsNoCase(param.name, "SYS_VER")) ApplyVersionRule(edit);
  if (EqualsNoCase(param.name, "CREATION_DATE") && !IsValidDate(TrimmedText(edit))) {
    ShowError(kBadDate);
    return false;
  }
  if (!IsMandatoryFilled(param.mandatoryFlag, TrimmedText(edit))) {
    CString message;
    message.Format(kMandatoryFormat, param.name.c_str());
    ShowError(message);
    return false;
  }
  // The host takes no longer value than its string field holds, whatever
  // the table allows, so the tighter of the two bounds the row.
  const CString text = TrimmedText(edit);
  const int limit = std::min(param.maxLength, kHostValueMax);
  if (!text.IsEmpty() && text.GetLength() > limit) {
    ShowError(LengthMessage(param.notInModel, param.name.c_str(), text, limit));
    return false;
  }
  return true;
}

// A pair of characters read as atoi reads it.
int PairValue(const CString& text, int first) { return std::atoi(text.Mid(first, 2)); }

}  // namespace

bool ValidateParams() {
  if (!g_pTables) return true;
  const PredefParam* param = g_pTables->predefParams.get();
  for (int i = 0; param && i < g_pTables->predefCount; ++i, param = param->next.get()) {
    if (!param->present || param->hasChoices) continue;
    // A row beyond the panel's limit has no edit box: nothing was shown or
    // typed there, and it is not written either.
    CEdit* edit = RowEdit(i);
    if (!edit) continue;
    if (!CheckRow(*param, *edit)) return false;
  }
  return true;
}

int CurrentMaterialCount() { return g_pMaterials ? std::max(g_pMaterials->materialCount, 0) : 0; }

bool IsMandatoryFilled(char mandatoryFlag, const CString& text) {
  if (mandatoryFlag != 'Y') return true;
  return !(text.IsEmpty() || text == kUnfilled);
}

bool IsValidDate(const CString& text) {
  if (text.GetLength() != 8) return false;
  return IsValidYMD(PairValue(text, 6), PairValue(text, 3), PairValue(text, 0));
}

bool IsValidYMD(int day, int month, int year) {
  return year >= 1 && year <= 99 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

CString LengthMessage(bool addedRow, const CString& name, const CString& text, int limit) {
  CString message;
  if (addedRow) {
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

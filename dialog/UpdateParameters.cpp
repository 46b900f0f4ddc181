// "Update Parameters": the rule check, then every value of the predefined
// panel into the current model, and the model saved.
#include <string>
#include <vector>

#include "data/Messages.h"
#include "data/ModelData.h"
#include "dialog/QuorvelDlg.h"
#include "dialog/RowControls.h"
#include "dialog/ShownRows.h"
#include "dialog/Validate.h"

namespace {

const char kMissingLeftOut[] =
    "WARNING : The Missing Parameters in the Right-Side of the Window will not be added to Pro/E Database. ";
const char kWritten[] = "The Predefined Parameters are added to Pro/E Database Successfully.";
const char kNotWritten[] =
    "ERROR! The parameters could not be written into the model. The model was not saved.";
const char kRefusedHead[] = "ERROR! These parameters could not be written into the model:";
const char kRefusedTail[] = "The other parameters were written and the model was saved.";

// A refused create is not tried again as a set: what the model holds under
// that name (written by an earlier row, or of another type) stays.
bool Write(CQuorvelDlg& dlg, const ShownRow& row) {
  const CString text = HostText(row);
  if (!row.create) return dlg.SetParamValue(row.name.c_str(), text);
  if (!dlg.CreateParam(row.name.c_str(), text)) return false;
  // The model has the parameter now: a later update sets its value.
  row.predef->notInModel = false;
  return true;
}

// Every row is written in turn, whatever the host refuses; returns the
// names it refused, in the order written.
std::vector<std::string> WriteAll(CQuorvelDlg& dlg, const std::vector<ShownRow>& rows) {
  std::vector<std::string> refused;
  for (const ShownRow& row : rows) {
    if (IsWritten(row) && !Write(dlg, row)) refused.push_back(row.name);
  }
  return refused;
}

bool SaveCurrentModel() {
  ProMdl model = nullptr;
  if (ProMdlCurrentGet(&model) != PRO_TK_NO_ERROR) return false;
  return ProMdlSave(model) == PRO_TK_NO_ERROR;
}

CString RefusedMessage(const std::vector<std::string>& names) {
  CString message = kRefusedHead;
  for (const std::string& name : names) {
    message += '\n';
    message += name.c_str();
  }
  message += '\n';
  message += kRefusedTail;
  return message;
}

void ReportWrites(bool saved, const std::vector<std::string>& refused) {
  if (g_nMissingRows != 0) ShowMessage(kMissingLeftOut, MB_ICONWARNING | MB_OK);
  if (!saved) {
    ShowError(kNotWritten);
  } else if (!refused.empty()) {
    ShowError(RefusedMessage(refused));
  } else {
    ShowMessage(kWritten, MB_ICONINFORMATION | MB_OK);
  }
}

// The texts are read once: the checks, the writes and the records all take
// this list, whatever changes in the rows while a message is open.
void UpdateShownRows(CQuorvelDlg& dlg) {
  std::vector<ShownRow> rows = ReadShownRows();
  if (!ValidateParams(rows) || !FitsHostLimits(rows)) return;
  const std::vector<std::string> refused = WriteAll(dlg, rows);
  const bool saved = SaveCurrentModel();
  StoreShownRows(rows);
  ReportWrites(saved, refused);
}

// Both kinds of write refuse a name or a text the host would cut; the rows
// were held to these bounds before anything was written.
bool FitsHost(LPCTSTR name, const CString& value) {
  return CString(name).GetLength() <= kHostNameMax && value.GetLength() <= kHostValueMax;
}

}  // namespace

void CQuorvelDlg::OnUpdateParameters() {
  // Pressed again while one of this press's messages is open.
  if (m_bParamsBusy) return;
  m_bParamsBusy = true;
  if (g_pTables) UpdateShownRows(*this);
  m_bUpdated = TRUE;
  m_bParamsBusy = false;
}

bool CQuorvelDlg::SetParamValue(LPCTSTR name, const CString& value) {
  if (!FitsHost(name, value)) return false;
  ProModelitem item = GetModelItem();
  ProName wideName;
  ToolkitNarrowToWide(wideName, name);
  ProParameter param{};
  if (ProParameterInit(&item, wideName, &param) != PRO_TK_NO_ERROR) return false;
  ProParamvalue record{};
  if (ProParameterValueGet(&param, &record) != PRO_TK_NO_ERROR) return false;
  // Only string parameters are listed; a text written over a value of
  // another type would corrupt it.
  if (record.type != PRO_PARAM_STRING) return false;
  ToolkitNarrowToWide(record.value.s_val, value);
  return ProParameterValueSet(&param, &record) == PRO_TK_NO_ERROR;
}

bool CQuorvelDlg::CreateParam(LPCTSTR name, const CString& value) {
  if (!FitsHost(name, value)) return false;
  ProModelitem item = GetModelItem();
  ProName wideName;
  ToolkitNarrowToWide(wideName, name);
  wchar_t wideValue[PRO_VALUE_SIZE];
  ToolkitNarrowToWide(wideValue, value);
  ProParamvalue record{};
  if (ToolkitMakeParamvalue(&record, wideValue, PRO_PARAM_STRING) != PRO_TK_NO_ERROR) return false;
  ProParameter param{};
  return ProParameterCreate(&item, wideName, &record, &param) == PRO_TK_NO_ERROR;
}

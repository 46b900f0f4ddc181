// "Update Parameters": the rule check, then every value of the predefined
// panel into the current model, and the model saved.
#include <vector>

#include "data/Messages.h"
#include "data/ModelData.h"
#include "dialog/ParamWrites.h"
#include "dialog/QuorvelDlg.h"
#include "dialog/RowControls.h"
#include "dialog/Validate.h"

namespace {

const char kMissingLeftOut[] =
    "WARNING : The Missing Parameters in the Right-Side of the Window will not be added to Pro/E Database. ";
const char kWritten[] = "The Predefined Parameters are added to Pro/E Database Successfully.";
const char kNotWritten[] =
    "ERROR! The parameters could not be written into the model. The model was not saved.";

// Stops at the first write the host refuses: the model is then not saved,
// so what it holds on disk stays as it was.
bool WriteAll(CQuorvelDlg& dlg, const std::vector<ParamWrite>& writes) {
  for (const ParamWrite& write : writes) {
    if (!write.create) {
      if (!dlg.SetParamValue(write.name.c_str(), write.text)) return false;
      continue;
    }
    if (!dlg.CreateParam(write.name.c_str(), write.text)) return false;
    // The model has the parameter now: a later update sets its value.
    write.predef->notInModel = false;
  }
  return true;
}

bool SaveCurrentModel() {
  ProMdl model = nullptr;
  if (ProMdlCurrentGet(&model) != PRO_TK_NO_ERROR) return false;
  return ProMdlSave(model) == PRO_TK_NO_ERROR;
}

void WriteShownRows(CQuorvelDlg& dlg) {
  const std::vector<ParamWrite> writes = StoreShownRows();
  if (!FitsHostLimits(writes)) return;
  const bool saved = WriteAll(dlg, writes) && SaveCurrentModel();
  if (g_nMissingRows != 0) ShowMessage(kMissingLeftOut, MB_ICONWARNING | MB_OK);
  if (saved) {
    ShowMessage(kWritten, MB_ICONINFORMATION | MB_OK);
  } else {
    ShowError(kNotWritten);
  }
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
  if (g_pTables && ValidateParams()) WriteShownRows(*this);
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

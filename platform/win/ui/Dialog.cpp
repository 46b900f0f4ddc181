// CDialog: modeless creation, data exchange, ending, and the default
// handlers that its message map routes IDOK, IDCANCEL and WM_INITDIALOG to.
#include <cstdio>
#include <cstdlib>

#include "LayerInternal.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
  {WM_INITDIALOG, 0, 0, 0, AFX_ENTRY_THUNK(return AFX_THIS->OnInitDialog();)},
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() {
  // Destroyed here, while the object is still a CDialog, so that the
  // window's last messages meet the dialog's own handling.
  if (m_hWnd) DestroyWindow();
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  m_nIDTemplate = templateId;
  m_pParentWnd = parent;
  if (m_hWnd) return FALSE;
  const winlayer::DialogTemplate* t = winlayer::FindDialogTemplate(templateId);
  if (!t) {
    std::fprintf(stderr, "ui: error: no dialog template %u\n", templateId);
    return FALSE;
  }
  m_bEnded = false;
  m_nModalResult = -1;
  return winlayer::CreateDialogFromTemplate(*this, *t, parent ? parent->m_hWnd : nullptr) != nullptr;
}

namespace winlayer {
bool DialogEnded(const CDialog& dialog) { return dialog.m_bEnded; }
}  // namespace winlayer

void CDialog::EndDialog(int result) {
  if (m_bContinueModal) EndModalLoop(result);
  m_nModalResult = result;
  m_bEnded = true;
  // Windows hides a dialog as it ends, a modeless one too; a modal loop
  // sees the flag at its next test.
  ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

HBRUSH CDialog::OnCtlColor(CDC*, CWnd*, UINT ctlColor) {
  // The dialog's own colouring: the system brush of the control's kind,
  // leaving the device context's colours alone.
  return winlayer::StockBrush(ctlColor);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    // A dialog closes by IDCANCEL, unless its Cancel button is disabled.
    CWnd* cancel = GetDlgItem(IDCANCEL);
    if (!cancel || cancel->IsWindowEnabled())
      SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel ? cancel->m_hWnd : nullptr));
    return 0;
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (control.m_hWnd) return;  // attached by an earlier exchange
  CWnd* item = dx->m_pDlgWnd->GetDlgItem(id);
  if (!item || !control.SubclassWindow(item->m_hWnd)) {
    std::fprintf(stderr, "ui: error: DDX_Control: dialog %u has no free control %d\n",
                 static_cast<CDialog*>(dx->m_pDlgWnd)->GetTemplateId(), id);
    std::abort();
  }
}

#include "teamsets/ZelmDeleteDlg.h"

#include "data/Messages.h"
#include "res/resource.h"
#include "teamsets/ZelmFile.h"
#include "teamsets/ZelmListing.h"

namespace {

constexpr const char* kDeleteQuestion = " Do you want to delete this file?";
constexpr const char* kCloseQuestion = "Do you want to Close this Window?";
constexpr const char* kNotDeletedMessage = "ERROR! This Zelm file could not be deleted from the ZELM team directory.";

// The errors of a file that does not exist, or whose folder does not.
bool IsGone(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

}  // namespace

BEGIN_MESSAGE_MAP(CZelmDeleteDlg, CDialog)
  ON_CBN_SELENDOK(IDC_ZELM_DELETE_COMBO, OnZelmSelected)
  ON_BN_CLICKED(IDC_ZELM_DELETE_BUTTON, OnDeleteFile)
END_MESSAGE_MAP()

CZelmDeleteDlg::CZelmDeleteDlg(CWnd* parent) : CDialog(IDD_ZELM_DELETE, parent) {}

CZelmDeleteDlg::~CZelmDeleteDlg() = default;

void CZelmDeleteDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_ZELM_DELETE_COMBO, m_zelmCombo);
}

BOOL CZelmDeleteDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_pDeleteButton = GetDlgItem(IDC_ZELM_DELETE_BUTTON);
  m_pDeleteButton->EnableWindow(FALSE);
  FillZelmCombo();
  return TRUE;
}

// Runs once, at opening: files added meanwhile show the next time.
void CZelmDeleteDlg::FillZelmCombo() { FillZelmListing(m_zelmCombo); }

CString CZelmDeleteDlg::SelectedText() const { return ZelmComboItem(m_zelmCombo, m_zelmCombo.GetCurSel()); }

// "--Select--" is compared exactly: a file named --select--.zelm is a file.
void CZelmDeleteDlg::OnZelmSelected() { m_pDeleteButton->EnableWindow(SelectedText() != kZelmSelectItem); }

void CZelmDeleteDlg::OnDeleteFile() {
  const int index = m_zelmCombo.GetCurSel();
  const CString pick = ZelmComboItem(m_zelmCombo, index);
  if (index < 0 || pick == kZelmSelectItem) return;
  const CString path = ZelmFilePath(pick + kZelmExtension);
  if (ShowMessage(kDeleteQuestion, MB_ICONQUESTION | MB_OKCANCEL) != IDOK) return;
  // The question has no owner window, so the dialog stays usable while it
  // is open: act only while the dialog is open and the item still stands
  // where it was asked about.
  if (!ContinueModal() || ZelmComboItem(m_zelmCombo, index) != pick) return;
  // A file that could not be deleted keeps its item, so the list never
  // shows a deletion that did not happen; one that someone else removed
  // meanwhile is gone all the same.
  if (!DeleteFileA(path) && !IsGone(GetLastError())) {
    ShowError(kNotDeletedMessage);
    return;
  }
  m_zelmCombo.DeleteString(static_cast<UINT>(index));
  m_zelmCombo.SetCurSel(0);
  m_pDeleteButton->EnableWindow(FALSE);
}

void CZelmDeleteDlg::OnCancel() {
  if (SelectedText() == kZelmSelectItem) {
    EndDialog(IDOK);
    return;
  }
  if (ShowMessage(kCloseQuestion, MB_ICONQUESTION | MB_OKCANCEL) != IDCANCEL) EndDialog(IDOK);
}

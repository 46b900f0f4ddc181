#include "teamsets/ZelmModifyDlg.h"

#include "data/Messages.h"
#include "res/resource.h"
#include "teamsets/ZelmFile.h"
#include "teamsets/ZelmListing.h"

namespace {

constexpr const char* kUpdateQuestion = "Do you want to update the changes ?";
constexpr const char* kCloseQuestion = "Do you want to Close this Window?";

}  // namespace

BEGIN_MESSAGE_MAP(CZelmModifyDlg, CDialog)
  ON_BN_CLICKED(IDC_ZELM_MODIFY_SAVE, OnSaveAndQuit)
  ON_CBN_SELENDOK(IDC_ZELM_MODIFY_COMBO, OnZelmSelected)
END_MESSAGE_MAP()

CZelmModifyDlg::CZelmModifyDlg(CWnd* parent) : CDialog(IDD_ZELM_MODIFY, parent) {}

CZelmModifyDlg::~CZelmModifyDlg() = default;

void CZelmModifyDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_ZELM_MODIFY_COMBO, m_zelmCombo);
}

BOOL CZelmModifyDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_pSaveButton = GetDlgItem(IDC_ZELM_MODIFY_SAVE);
  m_pPanel = std::make_unique<CZelmModifyPanel>(this);
  ++m_nBuilds;
  PlaceZelmPanel(*this, *m_pPanel, IDC_ZELM_MODIFY_FRAME);
  FillZelmCombo();
  // Saving a file that the panel shows only in part would drop the rest.
  if (m_bNoSelection || m_pPanel->ShowsPartOfFile()) m_pSaveButton->EnableWindow(FALSE);
  return TRUE;
}

// The refill selects by position: after a change of the directory another
// name may stand at the index picked last, or none.
void CZelmModifyDlg::FillZelmCombo() {
  FillZelmListing(m_zelmCombo);
  m_zelmCombo.SetCurSel(m_bFirst ? 0 : m_nSelected);
}

void CZelmModifyDlg::OnZelmSelected() {
  // A pick made while a rejected file's message is open is not acted on:
  // the refill after that message shows what the dialog holds.
  if (m_bReading) return;
  m_bFirst = false;
  m_nSelected = m_zelmCombo.GetCurSel();
  // "--Select--" is compared exactly: a file named --select--.zelm is a file.
  const CString pick = ZelmComboItem(m_zelmCombo, m_nSelected);
  if (m_nSelected >= 0 && pick != kZelmSelectItem) {
    ReadPickedFile(pick);
  } else {
    ForgetPick();
  }
}

void CZelmModifyDlg::ReadPickedFile(const CString& pick) {
  // Save stays disabled while the file is read: the reader's message
  // leaves the dialog usable while the panel still shows the rows of the
  // file shown before.
  m_pSaveButton->EnableWindow(FALSE);
  m_bReading = true;
  g_pZelmEntries = std::make_unique<ZelmEntry>();
  const bool read = ReadZelmFile(*g_pZelmEntries, pick + kZelmExtension);
  m_bReading = false;
  if (!read) {
    // The rows before a rejected line are not the file: nothing may be
    // written over it, so the dialog goes back to "--Select--".
    g_pZelmEntries.reset();
    m_nSelected = 0;
    ForgetPick();
    return;
  }
  m_pSaveButton->EnableWindow(TRUE);
  m_bNoSelection = false;
  m_shownFile = pick;
  m_pPanel.reset();
  OnInitDialog();
  if (m_pPanel->ShowsPartOfFile()) ShowMessage(ZelmPartShownMessage(m_pPanel->FileEntries()), MB_ICONWARNING | MB_OK);
}

// The list read last stays; with a count of 0 the new panel has no rows.
void CZelmModifyDlg::ForgetPick() {
  m_bNoSelection = true;
  m_shownFile.Empty();
  m_pPanel.reset();
  g_nZelmEntries = 0;
  OnInitDialog();
}

// Whether to ask goes by the rows shown, not by the selection: after a
// change of the directory the refill by position may leave no selection,
// or "--Select--" or another file's name, beside the rows of the file read.
void CZelmModifyDlg::OnSaveAndQuit() {
  m_nSelected = m_zelmCombo.GetCurSel();
  if (m_shownFile.IsEmpty()) {
    m_bSaved = true;
    EndDialog(IDOK);
    return;
  }
  const int panelAsked = m_nBuilds;
  if (ShowMessage(kUpdateQuestion, MB_ICONQUESTION | MB_YESNO) != IDYES) return;
  // The question has no owner window: a pick made while it was open has
  // built a panel of another file, whose rows must not go into this one.
  if (!ContinueModal() || panelAsked != m_nBuilds) return;
  // The rows go back into the file they were read from, never into the one
  // the combo box names now. A file that could not be written keeps the
  // dialog open with the edited values.
  if (!m_pPanel->SaveZelmFile(m_shownFile + kZelmExtension)) return;
  m_bSaved = true;
  EndDialog(IDOK);
}

// The test is on the index: item 0 is "--Select--" whatever its text.
void CZelmModifyDlg::OnCancel() {
  if (m_zelmCombo.GetCurSel() == 0) {
    EndDialog(IDOK);
    return;
  }
  if (m_bSaved) return;
  if (ShowMessage(kCloseQuestion, MB_ICONQUESTION | MB_OKCANCEL) == IDOK) EndDialog(IDOK);
}

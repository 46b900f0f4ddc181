#include "teamsets/ZelmAddDlg.h"

#include "data/Messages.h"
#include "res/resource.h"
#include "teamsets/ZelmFileExists.h"

namespace {

constexpr int kFileNameMax = 133;

constexpr const char* kEmptyNameMessage = "ERROR! File Name cannot be Empty. Please enter the File Name.";
constexpr const char* kLongNameMessage = "ERROR! File Name should not exceed more than 133 characters ";
constexpr const char* kBlankInNameMessage =
    "ERROR !  File Name can have only alphanumeric characters or Numerals or underscore.All other Special "
    "Characters are not allowed ";
constexpr const char* kSpecialInNameMessage =
    "ERROR ! File Name can have only alphanumeric characters or Numerals or underscore.All other Special "
    "Characters are not allowed";
constexpr const char* kOverwriteFormat =
    " The File ' %s ' already exists. Do you want to overwrite the existing File?";
constexpr const char* kSaveQuestion = "Do You want to Save Changes?";
constexpr const char* kCloseQuestion = "Do you want to Close this window?";
constexpr const char* kUnbuiltNamesFormat =
    "zelm_table names %d team parameters. Only the first %d are shown here and written into the new ZELM file.";

// ASCII letters, digits and the underscore only: a tab and every character
// outside ASCII are special characters too.
bool IsFileNameChar(char ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
}

// The message of the first file-name rule that the trimmed name breaks, or
// null when the name may be used.
const char* FileNameError(const CString& name) {
  if (name.IsEmpty()) return kEmptyNameMessage;
  if (name.GetLength() > kFileNameMax) return kLongNameMessage;
  for (int i = 0; i < name.GetLength(); ++i) {
    const char ch = name[i];
    if (ch == ' ') return kBlankInNameMessage;
    if (!IsFileNameChar(ch)) return kSpecialInNameMessage;
  }
  return nullptr;
}

bool AskYesNo(const CString& question) { return ShowMessage(question, MB_ICONQUESTION | MB_YESNO) == IDYES; }

}  // namespace

BEGIN_MESSAGE_MAP(CZelmAddDlg, CDialog)
  ON_BN_CLICKED(IDC_ZELM_ADD_SAVE, OnSaveAndQuit)
END_MESSAGE_MAP()

CZelmAddDlg::CZelmAddDlg(CWnd* parent) : CDialog(IDD_ZELM_ADD, parent) {}

CZelmAddDlg::~CZelmAddDlg() = default;

void CZelmAddDlg::DoDataExchange(CDataExchange* dx) { CDialog::DoDataExchange(dx); }

BOOL CZelmAddDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_pPanel = std::make_unique<CZelmAddPanel>(this);
  PlaceZelmPanel(*this, *m_pPanel, IDC_ZELM_ADD_FRAME);
  if (m_pPanel->HasUnbuiltNames()) {
    CString text;
    text.Format(kUnbuiltNamesFormat, g_pTables->zelmNameCount, CZelmAddPanel::kMaxRows);
    ShowMessage(text, MB_ICONWARNING | MB_OK);
  }
  return TRUE;
}

// The questions have no owner window, so the dialog stays usable while they
// are open: after each one, go on only while the dialog is still open.
void CZelmAddDlg::OnSaveAndQuit() {
  CString name;
  GetDlgItem(IDC_ZELM_FILE_NAME)->GetWindowText(name);
  name.Trim();
  if (const char* error = FileNameError(name)) {
    ShowError(error);
    return;
  }
  if (ZelmFileExists(name)) {
    CString question;
    question.Format(kOverwriteFormat, static_cast<LPCTSTR>(name));
    if (!AskYesNo(question) || !ContinueModal()) return;
  }
  if (!AskYesNo(kSaveQuestion) || !ContinueModal()) return;
  // A file that could not be written keeps the dialog open with everything
  // typed, so nothing is lost.
  if (!m_pPanel->SaveZelmFile(name)) return;
  m_bSaved = true;
  EndDialog(IDOK);
}

void CZelmAddDlg::OnCancel() {
  if (m_bSaved) return;
  if (ShowMessage(kCloseQuestion, MB_ICONQUESTION | MB_OKCANCEL) != IDCANCEL) EndDialog(IDOK);
}

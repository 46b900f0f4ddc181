#include "dialog/QuorvelDlg.h"

#include "data/Messages.h"
#include "data/Tables.h"
#include "dialog/AboutDlg.h"
#include "dialog/ApplyZelmValues.h"
#include "dialog/RowControls.h"
#include "res/resource.h"
#include "teamsets/ZelmAddDlg.h"
#include "teamsets/ZelmDeleteDlg.h"
#include "teamsets/ZelmFile.h"
#include "teamsets/ZelmListing.h"
#include "teamsets/ZelmModifyDlg.h"

namespace {

constexpr const char* kCaption = "QUORVEL";
constexpr const char* kCloseQuestion = "Do you want to Close this window?";
// The predefined panel widens, and the missing panel moves right, by this
// much when no parameter is missing.
constexpr int kShiftWithoutMissing = 100;

}  // namespace

// The entry for IDCANCEL comes before the base map's, so CDialog::OnCancel
// never runs: every way out passes through OnCloseDlg.
BEGIN_MESSAGE_MAP(CQuorvelDlg, CDialog)
  ON_WM_SYSCOMMAND()
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
  ON_BN_CLICKED(IDC_ADD_PARAMETERS, OnAddParameters)
  ON_BN_CLICKED(IDC_UPDATE_PARAMETERS, OnUpdateParameters)
  ON_BN_CLICKED(IDCANCEL, OnCloseDlg)
  ON_BN_CLICKED(IDC_ZELM_ADD, OnZelmAdd)
  ON_BN_CLICKED(IDC_ZELM_MODIFY, OnZelmModify)
  ON_BN_CLICKED(IDC_ZELM_DELETE, OnZelmDelete)
  ON_CBN_SELENDOK(IDC_ZELM_COMBO, OnZelmSelected)
  ON_CBN_SETFOCUS(IDC_ZELM_COMBO, OnZelmComboFocus)
END_MESSAGE_MAP()

CQuorvelDlg::CQuorvelDlg(CWnd* parent) : CDialog(IDD_QUORVEL_DIALOG, parent) {
  m_hIcon = LoadIconA(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDI_QUORVEL));
}

CQuorvelDlg::~CQuorvelDlg() {
  m_pPredefinedPanel.reset();
  m_pMissingPanel.reset();
}

void CQuorvelDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_ZELM_COMBO, m_zelmCombo);
}

BOOL CQuorvelDlg::PreTranslateMessage(MSG* msg) { return CDialog::PreTranslateMessage(msg); }

BOOL CQuorvelDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(kCaption);
  AppendAboutItem();
  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);
  m_zelmCombo.EnableWindow(FALSE);

  m_pPredefinedPanel = std::make_unique<CPredefinedParamsPanel>(this);
  m_pMissingPanel = std::make_unique<CMissingParamsPanel>(this);
  // The panels' size handling reads the shift, so it is set before they move.
  const bool noneMissing = g_nMissingRows == 0;
  g_nPanelShift = noneMissing ? kShiftWithoutMissing : 0;
  if (CWnd* label = GetDlgItem(IDC_MISSING_LABEL)) label->ShowWindow(noneMissing ? SW_HIDE : SW_SHOW);
  PlacePanels();

  if (noneMissing) {
    EnableItem(IDC_ADD_PARAMETERS, false);
    m_zelmCombo.EnableWindow(TRUE);
    FillZelmCombo();
  }
  EnableItem(IDC_UPDATE_PARAMETERS, g_nPredefRows != 0);
  return TRUE;
}

// Run again after "Add Parameters", the system menu keeps its one item.
void CQuorvelDlg::AppendAboutItem() {
  CMenu* menu = GetSystemMenu(FALSE);
  if (!menu) return;
  for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
    if (menu->GetMenuItemID(i) == IDM_ABOUTBOX) return;
  }
  CString text;
  text.LoadString(IDS_ABOUTBOX);
  if (text.IsEmpty()) return;
  menu->AppendMenu(MF_SEPARATOR);
  menu->AppendMenu(MF_STRING, IDM_ABOUTBOX, text);
}

// Each panel goes over its placeholder frame; the shift widens the left one
// and moves the right one's left edge.
void CQuorvelDlg::PlacePanels() {
  RECT rect{};
  if (CWnd* frame = GetDlgItem(IDC_PREDEFINED_FRAME)) {
    frame->GetWindowRect(&rect);
    rect.right += g_nPanelShift;
    ScreenToClient(&rect);
    m_pPredefinedPanel->MoveWindow(&rect, TRUE);
  }
  if (CWnd* frame = GetDlgItem(IDC_MISSING_FRAME)) {
    frame->GetWindowRect(&rect);
    rect.left += g_nPanelShift;
    ScreenToClient(&rect);
    m_pMissingPanel->MoveWindow(&rect, TRUE);
  }
}

void CQuorvelDlg::EnableItem(int id, bool enable) {
  if (CWnd* item = GetDlgItem(id)) item->EnableWindow(enable ? TRUE : FALSE);
}

void CQuorvelDlg::OnSysCommand(UINT id, LPARAM) {
  if ((id & 0xFFF0) == IDM_ABOUTBOX) {
    CAboutDlg about;
    about.DoModal();
    return;
  }
  Default();
}

// A minimized dialog draws its icon centred in the client area.
void CQuorvelDlg::OnPaint() {
  if (!IsIconic()) {
    Default();
    return;
  }
  CPaintDC dc(this);
  SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
  RECT client{};
  GetClientRect(&client);
  const int x = (client.right - client.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
  const int y = (client.bottom - client.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
  dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CQuorvelDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }

LRESULT CQuorvelDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  ++m_nHandlersRunning;
  const LRESULT result = CDialog::WindowProc(message, wParam, lParam);
  if (--m_nHandlersRunning == 0) ReleasePending();
  return result;
}

void CQuorvelDlg::OnCloseDlg() {
  if (!m_bUpdated && ShowMessage(kCloseQuestion, MB_ICONQUESTION | MB_OKCANCEL) != IDOK) return;
  // Another press, answered while this question was open, has closed it.
  if (!ContinueModal()) return;
  // A handler that waits in its message box while Close is pressed goes on
  // with the rows and the tables when the box is answered: they go once it
  // has returned. Alone, Close releases them at once.
  m_bReleasePending = true;
  if (m_nHandlersRunning <= 1) ReleasePending();
  EndDialog(IDOK);
}

void CQuorvelDlg::ReleasePending() {
  if (!m_bReleasePending) return;
  m_bReleasePending = false;
  ReleaseRowControls();
  FreeTables();
}

void CQuorvelDlg::FillZelmCombo() { FillZelmListing(m_zelmCombo); }

void CQuorvelDlg::OnZelmComboFocus() { FillZelmCombo(); }

void CQuorvelDlg::OnZelmSelected() {
  const int index = m_zelmCombo.GetCurSel();
  const CString item = ZelmComboItem(m_zelmCombo, index);
  if (index < 0 || item.CompareNoCase(kZelmSelectItem) == 0) return;

  g_pZelmEntries.reset();
  // The new list is read in a head of its own: while the reader's message
  // is open the dialog stays usable, and another choice made meanwhile
  // replaces g_pZelmEntries.
  auto head = std::make_unique<ZelmEntry>();
  if (!ReadZelmFile(*head, item + kZelmExtension)) {
    g_pZelmEntries.reset();
    g_nZelmEntries = 0;
    return;
  }
  g_pZelmEntries = std::move(head);
  ApplyZelmValues(g_pZelmEntries.get(), g_pTables.get());
}

// The ZELM dialogs are constructed without a parent: the active window,
// this dialog, becomes their owner and is disabled while they run. The
// combo box is rebuilt the next time it takes the focus.
void CQuorvelDlg::OnZelmAdd() {
  CZelmAddDlg dialog;
  dialog.DoModal();
}

// The Modify dialog starts without a file loaded.
void CQuorvelDlg::OnZelmModify() {
  g_pZelmEntries.reset();
  g_nZelmEntries = 0;
  CZelmModifyDlg dialog;
  dialog.DoModal();
}

void CQuorvelDlg::OnZelmDelete() {
  CZelmDeleteDlg dialog;
  dialog.DoModal();
}

/*
 * Implements a main dialog that hosts a scrolling child panel and opens message boxes and a modal
 * child, reporting what happens through transcript lines that start with "app: ". Message maps
 * route scripted clicks, typing and scrolling to the handlers, and most of these read the
 * control's current state and pass it to Say. The main dialog creates the panel while it
 * initialises and owns it from then on. The wording and order of the transcript lines are what the
 * scripted tests compare, so changing either changes their expected output.
 */
#include "TestDialogs.h"

#include <string>

#include "win/internal/Screen.h"

namespace {

void Say(const std::string& what) { winlayer::TranscriptLine("app: " + what); }

std::string TextOf(const CWnd* wnd) {
  CString text;
  wnd->GetWindowText(text);
  return text.str();
}

}  // namespace

BEGIN_MESSAGE_MAP(CTestPanel, CDialog)
  ON_WM_VSCROLL()
  ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

BOOL CTestPanel::OnInitDialog() {
  CDialog::OnInitDialog();
  // With a range of 0 to 200 and a page of 50, the last position is 200-50+1 = 151; a line down
  // from 145 asks for 155 and stops there.
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 200, 50, 0, 0};
  SetScrollInfo(SB_VERT, &info);
  // Hidden at run time and not in the template, so the control exists and can be looked up but is
  // not shown.
  GetDlgItem(kSecretEdit)->ShowWindow(SW_HIDE);
  return TRUE;
}

void CTestPanel::OnVScroll(UINT code, UINT pos, CScrollBar*) {
  Say("panel vscroll " + std::to_string(code) + " " + std::to_string(pos));
  // The bar does not move by itself on a request, so the handler sets the position. Other codes
  // are logged and leave it where it is.
  if (code == SB_THUMBPOSITION) SetScrollPos(SB_VERT, static_cast<int>(pos));
  if (code == SB_LINEDOWN) SetScrollPos(SB_VERT, GetScrollPos(SB_VERT) + 10);
}

HBRUSH CTestPanel::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  const HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
  // The text is read anew at every paint, so the colours come and go as the edit's content becomes
  // "bad" or stops being it.
  if (wnd->GetDlgCtrlID() == kPanelNameEdit && TextOf(wnd) == "bad") {
    dc->SetTextColor(RGB(255, 0, 0));
    dc->SetBkColor(RGB(255, 255, 0));
  }
  return brush;
}

BEGIN_MESSAGE_MAP(CTestMainDlg, CDialog)
  ON_WM_SYSCOMMAND()
  ON_EN_CHANGE(kNameEdit, OnNameChange)
  ON_CBN_SETFOCUS(kKindCombo, OnKindFocus)
  ON_CBN_SELENDOK(kKindCombo, OnKindSelected)
  ON_CBN_SELCHANGE(kKindCombo, OnKindChanged)
  ON_BN_CLICKED(kAskButton, OnAsk)
  ON_BN_CLICKED(kWarnButton, OnWarn)
  ON_BN_CLICKED(kChildButton, OnOpenChild)
  ON_BN_CLICKED(kQuitButton, OnSaveAndQuit)
END_MESSAGE_MAP()

BOOL CTestMainDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CMenu* menu = GetSystemMenu(FALSE)) {
    menu->AppendMenu(MF_SEPARATOR);
    menu->AppendMenu(MF_STRING, kAboutCommand, "&About...");
  }
  static_cast<CEdit*>(GetDlgItem(kNameEdit))->LimitText(8);
  m_panel = std::make_unique<CTestPanel>();
  // The panel needs this dialog's window as its parent, so it is made here and not in the
  // constructor. The member keeps the object alive after this method returns.
  m_panel->Create(kPanel, this);
  RECT frame;
  GetDlgItem(kPanelFrame)->GetWindowRect(&frame);
  // GetWindowRect gives screen coordinates, while MoveWindow places a child in its parent's client
  // coordinates; without the conversion the panel would be off by the dialog's place on the
  // screen.
  ScreenToClient(&frame);
  m_panel->MoveWindow(&frame);
  return TRUE;
}

void CTestMainDlg::OnSysCommand(UINT id, LPARAM) {
  // Windows uses the low four bits of a system command itself, so they are masked off: 0x0013
  // still counts as 0x0010.
  if ((id & 0xFFF0) == kAboutCommand) {
    Say("about");
    return;
  }
  // Commands other than About must go on to the default handling, or closing from the system menu
  // would stop working.
  Default();
}

void CTestMainDlg::OnNameChange() { Say("name " + winlayer::Quote(TextOf(GetDlgItem(kNameEdit)))); }

void CTestMainDlg::OnKindFocus() {
  // Filled afresh at every focus, as the system's ZELM lists are.
  auto* combo = static_cast<CComboBox*>(GetDlgItem(kKindCombo));
  // Without the reset, each new focus would append the four entries again and shift nothing but
  // the count.
  combo->ResetContent();
  for (const char* kind : {"--Select--", "Part", "Assembly", "Draw\x92ing"}) combo->AddString(kind);
  combo->SetCurSel(0);
  Say("kinds filled");
}

void CTestMainDlg::OnKindSelected() {
  auto* combo = static_cast<CComboBox*>(GetDlgItem(kKindCombo));
  CString text;
  combo->GetLBText(combo->GetCurSel(), text);
  Say("kind #" + std::to_string(combo->GetCurSel()) + " " + winlayer::Quote(text.str()));
}

void CTestMainDlg::OnKindChanged() { Say("kind changed"); }

void CTestMainDlg::OnAsk() {
  const int answer = MessageBoxA(nullptr, "Really ask?", "TEST", MB_OKCANCEL | MB_ICONQUESTION);
  Say("ask -> " + std::to_string(answer));
}

// A box with an owner, unlike the system's own boxes.
void CTestMainDlg::OnWarn() {
  const int answer = MessageBoxA(m_hWnd, "Careful", "TEST", MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2);
  Say("warn -> " + std::to_string(answer));
}

void CTestMainDlg::OnOpenChild() {
  CTestChildDlg child;
  child.DoModal();
}

void CTestMainDlg::OnSaveAndQuit() {
  // The digit 1 is written as \x31 because a plain 1 after \x92 would be read as part of that hex
  // escape.
  MessageBoxA(nullptr, "Saved \x92\x31\x92\n\"done\"", "TEST", MB_OK | MB_ICONINFORMATION);
  EndDialog(IDOK);
}

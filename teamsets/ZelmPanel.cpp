#include "teamsets/ZelmPanel.h"

#include <algorithm>

#include "dialog/PanelScroll.h"

namespace {

constexpr int kLabelLeft = 10;
constexpr int kEditGap = 10;
constexpr int kEditWidth = 300;
constexpr DWORD kLabelStyle = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_AUTOHSCROLL;

}  // namespace

int ZelmLabelWidth(const ZelmEntry* first, int count) {
  std::size_t longest = 0;
  ForEachRecord(first, count, [&](const ZelmEntry& entry, int) { longest = std::max(longest, entry.name.size()); });
  return 8 * static_cast<int>(longest);
}

void CreateZelmRow(CWnd& panel, int labelWidth, const ZelmRowEdges& edges, UINT labelId, UINT editId,
                   const CString& name, const CString& value, std::unique_ptr<CStatic>& label,
                   std::unique_ptr<CEdit>& edit) {
  const int labelRight = labelWidth + kLabelLeft;
  label = std::make_unique<CStatic>();
  label->Create(name, kLabelStyle, RECT{kLabelLeft, edges.top, labelRight, edges.bottom}, &panel, labelId);
  label->SetFont(panel.GetFont(), TRUE);

  const int editLeft = labelRight + kEditGap;
  edit = std::make_unique<CEdit>();
  edit->Create(kEditStyle, RECT{editLeft, edges.top, editLeft + kEditWidth, edges.bottom}, &panel, editId);
  edit->SetFont(panel.GetFont(), TRUE);
  edit->LimitText(kZelmEditLimit);
  edit->SetWindowText(value);
}

void PlaceZelmPanel(CWnd& dialog, CWnd& panel, int frameId) {
  RECT frame{};
  dialog.GetDlgItem(frameId)->GetWindowRect(&frame);
  dialog.ScreenToClient(&frame);
  panel.MoveWindow(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
}

BEGIN_MESSAGE_MAP(CZelmPanel, CDialog)
  ON_WM_SIZE()
  ON_WM_VSCROLL()
END_MESSAGE_MAP()

void CZelmPanel::DoDataExchange(CDataExchange* dx) { CDialog::DoDataExchange(dx); }

void CZelmPanel::OnOK() {}

void CZelmPanel::OnCancel() { GetParent()->SendMessage(WM_COMMAND, IDCANCEL, 0); }

void CZelmPanel::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  m_nScrollHeight = m_nContentHeight;
  panelscroll::SetBar(*this, SB_VERT, m_nContentHeight, cy);
}

void CZelmPanel::OnVScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar) {
  const int range = panelscroll::Range(m_rcWindow.bottom - m_rcWindow.top, m_nScrollHeight);
  if (!panelscroll::Scroll(*this, SB_VERT, sbCode, pos, range, m_nScrollY)) return;
  CDialog::OnVScroll(sbCode, pos, scrollBar);
}

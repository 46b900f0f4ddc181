/*
 * Turns a record list into a scrolling column of label and edit box pairs, and reads the pairs
 * back as rows for saving. BuildRows fills both control vectors in step, so one index names the
 * same row in each, and CollectRows relies on that. Until BuildRows has run, CollectRows returns
 * no rows.
 */
#include "teamsets/ZelmPanel.h"

#include <algorithm>

namespace {

constexpr int kLabelLeft = 10;
constexpr int kEditGap = 10;
constexpr int kEditWidth = 300;
constexpr DWORD kLabelStyle = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_AUTOHSCROLL;

}  // namespace

// Allows 8 pixels per character of the longest name: 12 characters give 96, an empty list 0.
int ZelmLabelWidth(const ZelmEntry* first, int count) {
  std::size_t longest = 0;
  ForEachRecord(first, count, [&](const ZelmEntry& entry, int) { longest = std::max(longest, entry.name.size()); });
  return 8 * static_cast<int>(longest);
}

void PlaceZelmPanel(CWnd& dialog, CWnd& panel, int frameId) {
  RECT frame{};
  dialog.GetDlgItem(frameId)->GetWindowRect(&frame);
  // The frame comes in screen coordinates, but a child window is moved in its parent's client
  // coordinates.
  dialog.ScreenToClient(&frame);
  panel.MoveWindow(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
}

CZelmPanel::CZelmPanel(UINT templateId, CWnd* parent, UINT firstLabelId, UINT firstEditId)
    : CRowPanel(templateId, parent, Scrolling::Vertical), m_nNextLabelId(firstLabelId), m_nNextEditId(firstEditId) {}

void CZelmPanel::BuildRows(const ZelmEntry* first, int count) {
  // With a label width of 96, labels span 10 to 106 and edit boxes 116 to 416.
  const int labelRight = ZelmLabelWidth(first, count) + kLabelLeft;
  const int editLeft = labelRight + kEditGap;
  m_labelCtrls.clear();
  m_editCtrls.clear();
  ForEachRecord(first, count, [&](const ZelmEntry& entry, int row) {
    const int top = kZelmRowTop + row * kZelmRowPitch;
    const int bottom = top + kZelmRowHeight;
    auto& label = m_labelCtrls.emplace_back(std::make_unique<CStatic>());
    label->Create(CString(entry.name), kLabelStyle, RECT{kLabelLeft, top, labelRight, bottom}, this, m_nNextLabelId++);
    label->SetFont(GetFont(), TRUE);
    auto& edit = m_editCtrls.emplace_back(std::make_unique<CEdit>());
    edit->Create(kEditStyle, RECT{editLeft, top, editLeft + kEditWidth, bottom}, this, m_nNextEditId++);
    edit->SetFont(GetFont(), TRUE);
    // The limit holds for typing only; it does not cut the text set next.
    edit->LimitText(kZelmEditLimit);
    edit->SetWindowText(CString(entry.value));
  });
  SetContentHeight((Rows() + 2) * kZelmRowPitch);
}

std::vector<ZelmRow> CZelmPanel::CollectRows() const {
  std::vector<ZelmRow> rows;
  for (std::size_t i = 0; i < m_labelCtrls.size(); ++i) {
    ZelmRow row;
    m_labelCtrls[i]->GetWindowText(row.name);
    m_editCtrls[i]->GetWindowText(row.value);
    rows.push_back(row);
  }
  return rows;
}

#pragma once
// What the two ZELM panels share: the child dialog that scrolls its rows
// vertically, a row of a name label and a value edit box, placing a panel
// over its frame and collecting the rows for the writer.
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "data/Records.h"
#include "teamsets/ZelmWriter.h"
#include "win/Afx.h"

// Rows start 25 pixels apart at y 10 and are 20 pixels high.
inline constexpr int kZelmRowTop = 10;
inline constexpr int kZelmRowHeight = 20;
inline constexpr int kZelmRowPitch = 25;
// What an edit box of a row takes, in characters.
inline constexpr int kZelmEditLimit = 256;

// The row controls of a panel, one label and one edit box per slot, owned
// by the panel.
template <std::size_t N>
using ZelmLabelSlots = std::array<std::unique_ptr<CStatic>, N>;
template <std::size_t N>
using ZelmEditSlots = std::array<std::unique_ptr<CEdit>, N>;

template <std::size_t N>
void ClearZelmRows(ZelmLabelSlots<N>& labels, ZelmEditSlots<N>& edits) {
  for (auto& label : labels) label.reset();
  for (auto& edit : edits) edit.reset();
}

// The width of the label column: 8 pixels per character of the longest of
// the first `count` names of the list.
int ZelmLabelWidth(const ZelmEntry* first, int count);

// The edges of the row being built, in panel client pixels.
struct ZelmRowEdges {
  int top = kZelmRowTop;
  int bottom = kZelmRowTop + kZelmRowHeight;
  void Next() {
    top += kZelmRowPitch;
    bottom += kZelmRowPitch;
  }
};

// Creates one row in the panel: the label with the name at (10, top,
// labelWidth + 10, bottom) and the edit box with the value 10 pixels right of
// it, 300 pixels wide, limited to 256 characters; both take the panel's font.
void CreateZelmRow(CWnd& panel, int labelWidth, const ZelmRowEdges& edges, UINT labelId, UINT editId,
                   const CString& name, const CString& value, std::unique_ptr<CStatic>& label,
                   std::unique_ptr<CEdit>& edit);

// The texts of the first `count` rows, as the writer takes them.
template <std::size_t N>
std::vector<ZelmRow> CollectZelmRows(const ZelmLabelSlots<N>& labels, const ZelmEditSlots<N>& edits, int count) {
  std::vector<ZelmRow> rows;
  for (std::size_t i = 0; i < N && static_cast<int>(i) < count; ++i) {
    ZelmRow row;
    labels[i]->GetWindowText(row.name);
    edits[i]->GetWindowText(row.value);
    rows.push_back(row);
  }
  return rows;
}

// Moves the panel onto the frame control of the dialog (repainting); the
// move resizes the panel, which sets its scroll bar.
void PlaceZelmPanel(CWnd& dialog, CWnd& panel, int frameId);

// The base of both ZELM panels: a modeless child dialog whose rows scroll
// vertically by the shared scroll rule. The derived panel creates its
// window in its own constructor, so that its OnInitDialog runs.
class CZelmPanel : public CDialog {
 public:
  CZelmPanel(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  // Enter and Escape in a row's edit box reach the panel, the innermost
  // dialog around it; CDialog would end the panel and hide every row while
  // the dialog stays open. Enter is ignored, and Escape goes on to the
  // dialog, which asks before it closes.
  void OnOK() override;
  void OnCancel() override;
  // The bar takes the content height as maximum and the client height as
  // page, at position 0; the rows stay where they are.
  void OnSize(UINT type, int cx, int cy);
  void OnVScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar);

  int m_nContentHeight = 0;  // (rows + 2) x 25, set when the rows are built
  int m_nScrollY = 0;
  int m_nScrollHeight = 0;   // m_nContentHeight as the last size change took it
  RECT m_rcWindow{};         // the window at the template's size, in screen pixels

  DECLARE_MESSAGE_MAP()
};

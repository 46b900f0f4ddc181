#pragma once
// What the two ZELM panels share: a row panel that scrolls vertically, a
// row of a name label and a value edit box for each entry of a list, placing
// a panel over its frame and collecting the rows for the writer.
#include <memory>
#include <vector>

#include "data/Records.h"
#include "panels/RowPanel.h"
#include "teamsets/ZelmWriter.h"
#include "win/Afx.h"

// Rows start 25 pixels apart at y 10 and are 20 pixels high.
inline constexpr int kZelmRowTop = 10;
inline constexpr int kZelmRowHeight = 20;
inline constexpr int kZelmRowPitch = 25;
// What an edit box of a row takes, in characters.
inline constexpr int kZelmEditLimit = 256;

// The width of the label column: 8 pixels per character of the longest of
// the first `count` names of the list.
int ZelmLabelWidth(const ZelmEntry* first, int count);

// Moves the panel onto the frame control of the dialog (repainting); the
// move resizes the panel, which sets its scroll bar.
void PlaceZelmPanel(CWnd& dialog, CWnd& panel, int frameId);

// The base of both ZELM panels.
class CZelmPanel : public CRowPanel {
 protected:
  // The rows' labels and edit boxes take ids from firstLabelId and
  // firstEditId on, one each per row.
  CZelmPanel(UINT templateId, CWnd* parent, UINT firstLabelId, UINT firstEditId);

  // One row for each of the first `count` entries of the list, in list
  // order: the label with the name at (10, top, labelWidth + 10, bottom) and
  // the edit box with the value 10 pixels right of it, 300 pixels wide,
  // limited to 256 characters; both take the panel's font. The content is
  // the rows and two rows' margin.
  void BuildRows(const ZelmEntry* first, int count);
  int Rows() const { return static_cast<int>(m_labelCtrls.size()); }
  // The texts of the rows, as the writer takes them.
  std::vector<ZelmRow> CollectRows() const;

 private:
  UINT m_nNextLabelId;
  UINT m_nNextEditId;
  std::vector<std::unique_ptr<CStatic>> m_labelCtrls;
  std::vector<std::unique_ptr<CEdit>> m_editCtrls;
};

#include "teamsets/ZelmModifyPanel.h"

#include <algorithm>

#include "data/Messages.h"
#include "data/Text.h"
#include "res/resource.h"
#include "teamsets/ZelmFile.h"

namespace {

// A value written with two blanks between the name and "--NA--" keeps one
// of them; it stands for the empty value all the same.
constexpr const char* kBlankEmptyValue = " --NA--";

}  // namespace

CString ZelmPartShownMessage(int entries) {
  CString text;
  text.Format(kZelmPartShownFormat, entries, CZelmModifyPanel::kMaxRows);
  return text;
}

CZelmModifyPanel::CZelmModifyPanel(CWnd* parent) : CZelmPanel(IDD_ZELM_MODIFY_PANEL, parent) {
  Create(IDD_ZELM_MODIFY_PANEL, parent);
}

CZelmModifyPanel::~CZelmModifyPanel() = default;

BOOL CZelmModifyPanel::OnInitDialog() {
  CZelmPanel::OnInitDialog();
  // No list is held when the dialog opens: no rows, and the scroll rule
  // works with the zeros of construction.
  if (!g_pZelmEntries) return TRUE;
  // Taken before the dialog moves the panel, so it has the template's size.
  GetWindowRect(&m_rcWindow);
  const int wanted = std::min(g_nZelmEntries, kMaxRows);
  const int labelWidth = ZelmLabelWidth(g_pZelmEntries.get(), wanted);
  ClearZelmRows(m_labelCtrls, m_editCtrls);
  m_nRows = 0;
  ZelmRowEdges edges;
  for (ZelmEntry* e = g_pZelmEntries.get(); e && m_nRows < wanted; e = e->next.get()) {
    // The list entry itself takes the empty value, not only the edit box.
    if (EqualsNoCase(e->value, kBlankEmptyValue)) e->value.clear();
    const auto slot = static_cast<std::size_t>(m_nRows);
    CreateZelmRow(*this, labelWidth, edges, static_cast<UINT>(m_nNextLabelId++), static_cast<UINT>(m_nNextEditId++),
                  e->name, e->value, m_labelCtrls[slot], m_editCtrls[slot]);
    edges.Next();
    ++m_nRows;
  }
  m_nFileEntries = g_nZelmEntries;
  m_nContentHeight = (m_nRows + 2) * kZelmRowPitch;
  return TRUE;
}

bool CZelmModifyPanel::SaveZelmFile(const CString& fileName) {
  if (ShowsPartOfFile()) {
    ShowError(ZelmPartShownMessage(m_nFileEntries));
    return false;
  }
  return WriteZelmFile(ZelmFilePath(fileName), CollectZelmRows(m_labelCtrls, m_editCtrls, m_nRows),
                       ZelmModifySaveFailure());
}

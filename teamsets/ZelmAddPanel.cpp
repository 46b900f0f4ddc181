#include "teamsets/ZelmAddPanel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "res/resource.h"
#include "teamsets/ZelmFile.h"

namespace {

// The team names loaded at the last press of the QUORVEL button; the Add
// dialog is opened only from the main dialog, which holds them.
const ParamTables& LoadedTables() {
  if (!g_pTables) {
    std::fputs("QUORVEL: the ZELM Add panel was built without the tables of a press\n", stderr);
    std::abort();
  }
  return *g_pTables;
}

}  // namespace

CZelmAddPanel::CZelmAddPanel(CWnd* parent) : CZelmPanel(IDD_ZELM_ADD_PANEL, parent) {
  Create(IDD_ZELM_ADD_PANEL, parent);
}

CZelmAddPanel::~CZelmAddPanel() = default;

BOOL CZelmAddPanel::OnInitDialog() {
  CZelmPanel::OnInitDialog();
  // Taken before the dialog moves the panel, so it has the template's size.
  GetWindowRect(&m_rcWindow);
  const ParamTables& tables = LoadedTables();
  m_nTeamNames = tables.zelmNameCount;
  const int wanted = std::min(m_nTeamNames, kMaxRows);
  const int labelWidth = ZelmLabelWidth(tables.zelmNames.get(), wanted);
  ClearZelmRows(m_labelCtrls, m_editCtrls);
  m_nRows = 0;
  ZelmRowEdges edges;
  for (const ZelmEntry* e = tables.zelmNames.get(); e && m_nRows < wanted; e = e->next.get()) {
    const auto slot = static_cast<std::size_t>(m_nRows);
    CreateZelmRow(*this, labelWidth, edges, static_cast<UINT>(m_nNextLabelId++), static_cast<UINT>(m_nNextEditId++),
                  e->name, e->value, m_labelCtrls[slot], m_editCtrls[slot]);
    edges.Next();
    ++m_nRows;
  }
  m_nContentHeight = (m_nRows + 2) * kZelmRowPitch;
  return TRUE;
}

bool CZelmAddPanel::SaveZelmFile(const CString& name) {
  return WriteZelmFile(ZelmFilePath(name + kZelmExtension), CollectZelmRows(m_labelCtrls, m_editCtrls, m_nRows),
                       ZelmAddSaveFailure());
}

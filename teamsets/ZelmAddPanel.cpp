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

// Edit boxes take ids of their own below the labels'.
CZelmAddPanel::CZelmAddPanel(CWnd* parent) : CZelmPanel(IDD_ZELM_ADD_PANEL, parent, 6100, 5100) {
  Create(IDD_ZELM_ADD_PANEL, parent);
}

CZelmAddPanel::~CZelmAddPanel() = default;

BOOL CZelmAddPanel::OnInitDialog() {
  CZelmPanel::OnInitDialog();
  // Taken before the dialog moves the panel, so it has the template's size.
  KeepTemplateRect();
  const ParamTables& tables = LoadedTables();
  m_nTeamNames = tables.zelmNameCount;
  BuildRows(tables.zelmNames.get(), std::min(m_nTeamNames, kMaxRows));
  return TRUE;
}

bool CZelmAddPanel::SaveZelmFile(const CString& name) {
  return WriteZelmFile(ZelmFilePath(name + kZelmExtension), CollectRows(),
                       ZelmAddSaveFailure());
}

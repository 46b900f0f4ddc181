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

CZelmModifyPanel::CZelmModifyPanel(CWnd* parent) : CZelmPanel(IDD_ZELM_MODIFY_PANEL, parent, 7100, 8100) {
  Create(IDD_ZELM_MODIFY_PANEL, parent);
}

CZelmModifyPanel::~CZelmModifyPanel() = default;

BOOL CZelmModifyPanel::OnInitDialog() {
  CZelmPanel::OnInitDialog();
  // No list is held when the dialog opens: no rows, and the scroll rule
  // works with the zeros of construction.
  if (!g_pZelmEntries) return TRUE;
  // Taken before the dialog moves the panel, so it has the template's size.
  KeepTemplateRect();
  const int shown = std::min(g_nZelmEntries, kMaxRows);
  // The list entry itself takes the empty value, not only the edit box.
  ForEachRecord(g_pZelmEntries.get(), shown, [](ZelmEntry& entry, int) {
    if (EqualsNoCase(entry.value, kBlankEmptyValue)) entry.value.clear();
  });
  BuildRows(g_pZelmEntries.get(), shown);
  m_nFileEntries = g_nZelmEntries;
  return TRUE;
}

bool CZelmModifyPanel::SaveZelmFile(const CString& fileName) {
  if (ShowsPartOfFile()) {
    ShowError(ZelmPartShownMessage(m_nFileEntries));
    return false;
  }
  return WriteZelmFile(ZelmFilePath(fileName), CollectRows(),
                       ZelmModifySaveFailure());
}

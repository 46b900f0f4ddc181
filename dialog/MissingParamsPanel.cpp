#include "dialog/MissingParamsPanel.h"

#include "data/Records.h"
#include "data/SpecialNames.h"
#include "data/Text.h"
#include "dialog/RowControls.h"
#include "res/resource.h"

namespace {

constexpr const char* kLimitMessage = "More than  1000  parameters will not accept current version.";

// A missing MATERIAL_NAME_1 offers the part's material when there is
// exactly one; otherwise it starts empty, whatever its default.
std::string MissingRowText(const PredefParam& param) {
  if (!EqualsNoCase(param.name, kMaterialParamName)) return param.value;
  if (g_pMaterials && g_pMaterials->materialCount == 1 && !g_pMaterials->materialNames.empty())
    return g_pMaterials->materialNames.front();
  return std::string();
}

}  // namespace

BEGIN_MESSAGE_MAP(CMissingParamsPanel, CRowPanel)
  ON_WM_CTLCOLOR()
  ON_WM_PAINT()
END_MESSAGE_MAP()

CMissingParamsPanel::CMissingParamsPanel(CWnd* parent) : CRowPanel(IDD_MISSING_PANEL, parent, Scrolling::BothWays) {
  Create(IDD_MISSING_PANEL, parent);
}

BOOL CMissingParamsPanel::OnInitDialog() {
  CRowPanel::OnInitDialog();
  KeepTemplateRect();
  g_nNextEditId = kFirstEditId;
  g_nNextComboId = kFirstComboId;
  g_nNextLabelId = kFirstLabelId;
  g_nMissingRows = 0;

  const RowMeasure measure = g_pTables ? MeasurePredefParams(*g_pTables, false) : RowMeasure{};
  const int nameWidth = NameColumnWidth(measure);
  SetContentWidth(ContentWidth(measure, 100));
  const bool complete = BuildMissingRows(nameWidth);
  SetContentHeight(RowsContentHeight(g_nMissingRows));
  return complete ? TRUE : FALSE;
}

bool CMissingParamsPanel::BuildMissingRows(int nameWidth) {
  if (!g_pTables) return true;
  bool complete = true;
  ForEachRecord(g_pTables->predefParams.get(), g_pTables->predefCount, [&](const PredefParam& param, int slot) {
    if (!complete || param.present) return;
    if (!(complete = RowSlotAvailable(slot, kLimitMessage))) return;
    BuildParamRow(*this, kMissingRowLayout, nameWidth, m_cursor.Place(), slot, param, MissingRowText(param),
                  m_dwComboStyle);
    m_cursor.Advance(true);
    ++g_nMissingRows;
  });
  return complete;
}

int CMissingParamsPanel::HorizontalBarMax(int contentWidth) const { return contentWidth - g_nPanelShift; }

// The rows paint themselves; only the background is drawn.
void CMissingParamsPanel::OnPaint() { CPaintDC dc(this); }

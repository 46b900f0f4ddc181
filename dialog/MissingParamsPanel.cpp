#include "dialog/MissingParamsPanel.h"

#include "data/Records.h"
#include "data/SpecialNames.h"
#include "data/Text.h"
#include "dialog/MainPanelCommon.h"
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

BEGIN_MESSAGE_MAP(CMissingParamsPanel, CDialog)
  ON_WM_HSCROLL()
  ON_WM_VSCROLL()
  ON_WM_SIZE()
  ON_WM_CTLCOLOR()
  ON_WM_PAINT()
END_MESSAGE_MAP()

CMissingParamsPanel::CMissingParamsPanel(CWnd* parent) : CDialog(IDD_MISSING_PANEL, parent) {
  Create(IDD_MISSING_PANEL, parent);
}

void CMissingParamsPanel::DoDataExchange(CDataExchange*) {}

BOOL CMissingParamsPanel::PreTranslateMessage(MSG* msg) { return CDialog::PreTranslateMessage(msg); }

void CMissingParamsPanel::OnOK() {}

void CMissingParamsPanel::OnCancel() { mainpanel::PassCancelToMainDialog(*this); }

BOOL CMissingParamsPanel::OnInitDialog() {
  CDialog::OnInitDialog();
  GetWindowRect(&m_rcWindow);
  g_nNextEditId = kFirstEditId;
  g_nNextComboId = kFirstComboId;
  g_nNextLabelId = kFirstLabelId;
  mainpanel::StartRowCursor(*this);
  g_nMissingRows = 0;

  const RowMeasure measure = g_pTables ? MeasurePredefParams(*g_pTables, false) : RowMeasure{};
  const int nameWidth = NameColumnWidth(measure);
  m_nContentWidth = ContentWidth(measure, 100);
  const bool complete = BuildMissingRows(nameWidth);
  m_nContentHeight = mainpanel::ContentHeight(g_nMissingRows);
  return complete ? TRUE : FALSE;
}

bool CMissingParamsPanel::BuildMissingRows(int nameWidth) {
  if (!g_pTables) return true;
  bool complete = true;
  ForEachRecord(g_pTables->predefParams.get(), g_pTables->predefCount, [&](const PredefParam& param, int slot) {
    if (!complete || param.present) return;
    if (!(complete = RowSlotAvailable(slot, kLimitMessage))) return;
    BuildParamRow(*this, kMissingRowLayout, nameWidth, mainpanel::CursorPlace(*this), slot, param,
                  MissingRowText(param), m_dwComboStyle);
    mainpanel::AdvanceRowCursor(*this, true);
    ++g_nMissingRows;
  });
  return complete;
}

void CMissingParamsPanel::OnHScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar) {
  if (mainpanel::ScrollHorizontally(*this, sbCode, pos)) CDialog::OnHScroll(sbCode, pos, scrollBar);
}

void CMissingParamsPanel::OnVScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar) {
  if (mainpanel::ScrollVertically(*this, sbCode, pos)) CDialog::OnVScroll(sbCode, pos, scrollBar);
}

void CMissingParamsPanel::OnSize(UINT, int cx, int cy) {
  Default();
  mainpanel::SetScrollBars(*this, cx, cy, m_nContentWidth - g_nPanelShift);
}

// The rows paint themselves; only the background is drawn.
void CMissingParamsPanel::OnPaint() { CPaintDC dc(this); }

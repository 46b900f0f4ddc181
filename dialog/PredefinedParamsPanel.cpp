#include "dialog/PredefinedParamsPanel.h"

#include <algorithm>

#include "data/Records.h"
#include "dialog/MainPanelCommon.h"
#include "dialog/RowControls.h"
#include "res/resource.h"

namespace {

constexpr int kContentWidthMax = 1500;
constexpr const char* kLimitMessage = "More than 1000 parameters will not accept current version.";


}  // namespace

BEGIN_MESSAGE_MAP(CPredefinedParamsPanel, CDialog)
  ON_WM_VSCROLL()
  ON_WM_HSCROLL()
  ON_WM_SIZE()
  ON_WM_CTLCOLOR()
  ON_WM_PAINT()
END_MESSAGE_MAP()

CPredefinedParamsPanel::CPredefinedParamsPanel(CWnd* parent) : CDialog(IDD_PREDEFINED_PANEL, parent) {
  ReleaseRowControls();
  Create(IDD_PREDEFINED_PANEL, parent);
}

void CPredefinedParamsPanel::DoDataExchange(CDataExchange*) {}

BOOL CPredefinedParamsPanel::PreTranslateMessage(MSG* msg) { return CDialog::PreTranslateMessage(msg); }

void CPredefinedParamsPanel::OnOK() {}

void CPredefinedParamsPanel::OnCancel() { mainpanel::PassCancelToMainDialog(*this); }

BOOL CPredefinedParamsPanel::OnInitDialog() {
  CDialog::OnInitDialog();
  GetWindowRect(&m_rcWindow);
  g_nNextEditId = kFirstEditId;
  g_nNextComboId = kFirstComboId;
  g_nNextLabelId = kFirstLabelId;
  g_nNextModelLabelId = kFirstModelLabelId;
  g_nNextMarkerId = kFirstMarkerId;
  mainpanel::StartRowCursor(*this);
  g_nPredefRows = 0;

  RowMeasure measure;
  if (g_pTables) {
    measure = MeasurePredefParams(*g_pTables, true);
    MeasureModelOnlyNames(*g_pTables, measure);
  }
  const int nameWidth = NameColumnWidth(measure);
  m_nContentWidth = std::min(ContentWidth(measure, 50), kContentWidthMax);
  const bool complete = BuildPresentRows(nameWidth) && BuildModelOnlyRows(nameWidth);
  m_nContentHeight = mainpanel::ContentHeight(g_nPredefRows);
  return complete ? TRUE : FALSE;
}

bool CPredefinedParamsPanel::BuildPresentRows(int nameWidth) {
  if (!g_pTables) return true;
  bool complete = true;
  ForEachRecord(g_pTables->predefParams.get(), g_pTables->predefCount, [&](const PredefParam& param, int slot) {
    if (!complete || !param.present) return;
    if (!(complete = RowSlotAvailable(slot, kLimitMessage))) return;
    BuildParamRow(*this, kPredefinedRowLayout, nameWidth, mainpanel::CursorPlace(*this), slot, param, param.value,
                  m_dwComboStyle);
    mainpanel::AdvanceRowCursor(*this, true);
    ++g_nPredefRows;
  });
  return complete;
}

bool CPredefinedParamsPanel::BuildModelOnlyRows(int nameWidth) {
  if (!g_pTables) return true;
  bool complete = true;
  int j = 0;
  ForEachRecord(g_pTables->modelParams.get(), g_pTables->modelCount, [&](const ModelParam& param, int) {
    if (!complete || !param.modelOnly) return;
    const int slot = g_pTables->predefCount + j++;
    if (!(complete = RowSlotAvailable(slot, kLimitMessage))) return;
    BuildModelOnlyRow(*this, nameWidth, mainpanel::CursorPlace(*this), slot, param);
    mainpanel::AdvanceRowCursor(*this, false);
    ++g_nPredefRows;
  });
  return complete;
}

void CPredefinedParamsPanel::OnSize(UINT, int cx, int cy) {
  Default();
  mainpanel::SetScrollBars(*this, cx, cy, m_nContentWidth + g_nPanelShift);
}

void CPredefinedParamsPanel::OnVScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar) {
  if (mainpanel::ScrollVertically(*this, sbCode, pos)) CDialog::OnVScroll(sbCode, pos, scrollBar);
}

void CPredefinedParamsPanel::OnHScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar) {
  if (mainpanel::ScrollHorizontally(*this, sbCode, pos)) CDialog::OnHScroll(sbCode, pos, scrollBar);
}

// The rows paint themselves; only the background is drawn.
void CPredefinedParamsPanel::OnPaint() { CPaintDC dc(this); }

/*
 * Fills a scrolling panel with one row per present predefined parameter, followed by the
 * model-only ones. The constructor empties the global control slots and creates the window;
 * OnInitDialog then measures the names, sets the content width, builds both groups and sets the
 * height. Both groups place their rows with the same cursor, so the predefined rows must be built
 * first.
 */
#include "dialog/PredefinedParamsPanel.h"

#include <algorithm>

#include "data/Records.h"
#include "dialog/RowControls.h"
#include "res/resource.h"

namespace {

constexpr int kContentWidthMax = 1500;
constexpr const char* kLimitMessage = "More than 1000 parameters will not accept current version.";

}  // namespace

BEGIN_MESSAGE_MAP(CPredefinedParamsPanel, CRowPanel)
  ON_WM_CTLCOLOR()
  ON_WM_PAINT()
END_MESSAGE_MAP()

CPredefinedParamsPanel::CPredefinedParamsPanel(CWnd* parent)
    : CRowPanel(IDD_PREDEFINED_PANEL, parent, Scrolling::BothWays) {
  // The slots are shared with the missing panel, so this panel has to be constructed before that
  // one, or it would delete the other's controls.
  ReleaseRowControls();
  Create(IDD_PREDEFINED_PANEL, parent);
}

BOOL CPredefinedParamsPanel::OnInitDialog() {
  CRowPanel::OnInitDialog();
  KeepTemplateRect();
  g_nNextEditId = kFirstEditId;
  g_nNextComboId = kFirstComboId;
  g_nNextLabelId = kFirstLabelId;
  g_nNextModelLabelId = kFirstModelLabelId;
  g_nNextMarkerId = kFirstMarkerId;
  g_nPredefRows = 0;

  RowMeasure measure;
  if (g_pTables) {
    measure = MeasurePredefParams(*g_pTables, true);
    MeasureModelOnlyNames(*g_pTables, measure);
  }
  const int nameWidth = NameColumnWidth(measure);
  // With a longest name of 20 and a largest length of 40 this is 600 + 160 + 50 = 810; a length of
  // 100 gives 1710 and is cut to 1500.
  SetContentWidth(std::min(ContentWidth(measure, 50), kContentWidthMax));
  const bool complete = BuildPresentRows(nameWidth) && BuildModelOnlyRows(nameWidth);
  SetContentHeight(RowsContentHeight(g_nPredefRows));
  return complete ? TRUE : FALSE;
}

bool CPredefinedParamsPanel::BuildPresentRows(int nameWidth) {
  if (!g_pTables) return true;
  bool complete = true;
  ForEachRecord(g_pTables->predefParams.get(), g_pTables->predefCount, [&](const PredefParam& param, int slot) {
    // After a refused slot the remaining visits end here, so the limit message appears once.
    if (!complete || !param.present) return;
    if (!(complete = RowSlotAvailable(slot, kLimitMessage))) return;
    BuildParamRow(*this, kPredefinedRowLayout, nameWidth, m_cursor.Place(), slot, param, param.value, m_dwComboStyle);
    m_cursor.Advance(true);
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
    // With 40 predefined records the third model-only row takes slot 42. ForEachModelOnlyRow
    // computes the same slot when the rows are read back, so the two must stay in step.
    const int slot = g_pTables->predefCount + j++;
    if (!(complete = RowSlotAvailable(slot, kLimitMessage))) return;
    BuildModelOnlyRow(*this, nameWidth, m_cursor.Place(), slot, param);
    m_cursor.Advance(false);
    ++g_nPredefRows;
  });
  return complete;
}

int CPredefinedParamsPanel::HorizontalBarMax(int contentWidth) const { return contentWidth + g_nPanelShift; }

// The rows paint themselves; only the background is drawn.
void CPredefinedParamsPanel::OnPaint() { CPaintDC dc(this); }

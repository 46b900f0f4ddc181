/*
 * Measures the records, derives column and content widths from them, and creates the controls of a
 * row in a given slot. A panel first measures, then for each record checks the slot, builds the
 * row at the cursor's place and advances the cursor. The new controls go into the global slot
 * arrays, which own them, and take their ids from global counters. Pixel sums that depend on a
 * record's maxLength are made in long long and clamped to int.
 */
#include "dialog/RowBuilder.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "data/Messages.h"
#include "dialog/RowControls.h"

namespace {

constexpr DWORD kRowStaticStyle = WS_CHILD | WS_VISIBLE | SS_LEFT;
static_assert(kRowStaticStyle == 0x50000000u);
constexpr DWORD kRowEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_AUTOHSCROLL;
static_assert(kRowEditStyle == 0x50810084u);
constexpr int kRowStep = 25;
constexpr int kModelOnlyEditWidth = 200;
constexpr int kDropDownWidth = 250;

// The control gets the counter's old value: the first edit box of a build takes 1100 and leaves
// 1101 for the next.
int TakeId(int& counter) { return counter++; }

// Only the handle is passed on and the panel keeps the font. A panel without a font leaves the
// control's default.
void UsePanelFont(CWnd& control, const CDialog& panel) {
  if (CFont* font = panel.GetFont()) control.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font->m_hObject), TRUE);
}

CStatic& CreateStatic(std::unique_ptr<CStatic>& slot, CDialog& panel, const char* text, const RECT& rect, int& ids) {
  slot = std::make_unique<CStatic>();
  slot->Create(text, kRowStaticStyle, rect, &panel, static_cast<UINT>(TakeId(ids)));
  return *slot;
}

void CreateEdit(CDialog& panel, int slot, const RECT& rect, const std::string& text, bool panelFont) {
  auto& edit = g_editCtrls[slot];
  edit = std::make_unique<CEdit>();
  edit->Create(kRowEditStyle, rect, &panel, static_cast<UINT>(TakeId(g_nNextEditId)));
  if (panelFont) UsePanelFont(*edit, panel);
  edit->SetWindowText(text.c_str());
  // The limit holds for what the user enters; a longer text set just before stays whole.
  edit->SendMessage(EM_LIMITTEXT, kRowEditLimit);
}

void CreateDropDown(CDialog& panel, int slot, const RECT& rect, const PredefParam& param, DWORD& comboStyle) {
  auto& combo = g_comboCtrls[slot];
  combo = std::make_unique<CComboBox>();
  comboStyle = kRowComboStyle;
  combo->Create(comboStyle, rect, &panel, static_cast<UINT>(TakeId(g_nNextComboId)));
  UsePanelFont(*combo, panel);
  // The smaller of the two counts keeps the loop inside the vector when allowedCount is larger.
  const int count = std::min(param.allowedCount, static_cast<int>(param.allowedValues.size()));
  for (int i = 0; i < count; ++i)
    combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(param.allowedValues[i].c_str()));
  // The list is unsorted, so its positions equal those in allowedValues and selectedIndex can be
  // used directly. An index of -1 leaves nothing selected.
  combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(param.selectedIndex));
}

}  // namespace

RowMeasure MeasurePredefParams(const ParamTables& tables, bool present) {
  RowMeasure measure;
  ForEachRecord(tables.predefParams.get(), tables.predefCount, [&](const PredefParam& param, int) {
    if (param.present != present) return;
    measure.longestName = std::max(measure.longestName, static_cast<int>(param.name.size()));
    measure.largestMaxLength = std::max(measure.largestMaxLength, param.maxLength);
  });
  return measure;
}

// Only the name length is raised, because the edit boxes of these rows have a fixed width that
// does not depend on any maxLength.
void MeasureModelOnlyNames(const ParamTables& tables, RowMeasure& measure) {
  ForEachRecord(tables.modelParams.get(), tables.modelCount, [&](const ModelParam& param, int) {
    if (param.modelOnly) measure.longestName = std::max(measure.longestName, static_cast<int>(param.name.size()));
  });
}

void RowCursor::Advance(bool dropDownToo) {
  m_place.labelTop += kRowStep;
  m_place.labelBottom += kRowStep;
  m_place.editTop += kRowStep;
  m_place.editBottom += kRowStep;
  // The predefined panel builds its model-only rows last, so no drop-down list follows that would
  // need the combo place.
  if (!dropDownToo) return;
  m_place.comboTop += kRowStep;
  m_place.comboBottom += kRowStep;
}

// Ten rows give 300 pixels; the tenth row starts at 50 + 9 * 25 = 275 and ends at 295, so it still
// fits.
int RowsContentHeight(int rows) { return (rows + 2) * kRowStep; }

int SaturatedPixels(long long pixels) {
  return static_cast<int>(std::clamp<long long>(pixels, INT_MIN, INT_MAX));
}

int NameColumnWidth(const RowMeasure& measure) { return SaturatedPixels(8LL * measure.longestName); }

int ContentWidth(const RowMeasure& measure, int margin) {
  // The 15LL factor makes the product long long before it can overflow: a length of 200000000
  // gives 3000000000, which is then clamped to 2147483647.
  return SaturatedPixels(15LL * measure.largestMaxLength + NameColumnWidth(measure) + margin);
}

bool RowSlotAvailable(int slot, const char* limitMessage) {
  // Slot 999 is the last one accepted.
  if (slot < kRowSlots) return true;
  ShowMessage(limitMessage, MB_OK);
  return false;
}

void BuildParamRow(CDialog& panel, const RowLayout& layout, int nameWidth, const RowPlace& place, int slot,
                   const PredefParam& param, const std::string& editText, DWORD& comboStyle) {
  const RECT labelRect{layout.labelLeft, place.labelTop, nameWidth + layout.labelLeft, place.labelBottom};
  UsePanelFont(CreateStatic(g_labelCtrls[slot], panel, param.name.c_str(), labelRect, g_nNextLabelId), panel);
  if (layout.markMandatory && param.mandatoryFlag == 'Y') {
    const RECT markRect{10, place.labelTop, 20, place.labelBottom};
    UsePanelFont(CreateStatic(g_markerCtrls[slot], panel, "*", markRect, g_nNextMarkerId), panel);
  }
  const int fieldLeft = nameWidth + layout.fieldLeft;
  // A row gets either a list or an edit box. HasRowControl looks for the control by the same flag,
  // so hasChoices must not change while the row exists.
  if (param.hasChoices) {
    const RECT comboRect{fieldLeft, place.comboTop, fieldLeft + kDropDownWidth, place.comboBottom};
    CreateDropDown(panel, slot, comboRect, param, comboStyle);
    return;
  }
  // With a name width of 160, the predefined layout and a maxLength of 10, the box runs from 190
  // to 340.
  const RECT editRect{fieldLeft, place.editTop, SaturatedPixels(fieldLeft + 15LL * param.maxLength), place.editBottom};
  CreateEdit(panel, slot, editRect, editText, true);
}

// The offsets 20 and 30 repeat those of kPredefinedRowLayout so that both groups of rows line up;
// change them together.
void BuildModelOnlyRow(CDialog& panel, int nameWidth, const RowPlace& place, int slot, const ModelParam& param) {
  const RECT labelRect{20, place.labelTop, nameWidth + 20, place.labelBottom};
  UsePanelFont(CreateStatic(g_labelCtrls[slot], panel, param.name.c_str(), labelRect, g_nNextModelLabelId), panel);
  const int fieldLeft = nameWidth + 30;
  CreateEdit(panel, slot, RECT{fieldLeft, place.editTop, fieldLeft + kModelOnlyEditWidth, place.editBottom},
             param.value, false);
}

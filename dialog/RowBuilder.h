#pragma once
// Building the rows of the two main panels: a label and an edit box or a
// drop-down list per parameter, placed by the panel's row cursor and kept
// in the global control arrays.
#include <string>

#include "data/Records.h"
#include "win/Afx.h"

// What sets the rows of the two panels apart.
struct RowLayout {
  int labelLeft;       // the label spans labelLeft .. W + labelLeft
  int fieldLeft;       // the edit box or drop-down list starts at W + fieldLeft
  bool markMandatory;  // a "*" in front of the label of a mandatory row
};

inline constexpr RowLayout kPredefinedRowLayout{20, 30, true};
inline constexpr RowLayout kMissingRowLayout{10, 20, false};

// Where the next row stands, in the panel's client pixels.
struct RowPlace {
  int labelTop, labelBottom;
  int editTop, editBottom;
  int comboTop, comboBottom;  // the list included
};

// The place of a panel's next row. The first row's top is 50; a label or
// edit box is 20 pixels high, a drop-down list 120 with its list, and rows
// are 25 pixels apart.
class RowCursor {
 public:
  const RowPlace& Place() const { return m_place; }
  // A model-only row leaves the drop-down cursor where it is.
  void Advance(bool dropDownToo);

 private:
  RowPlace m_place{50, 70, 50, 70, 50, 170};
};

// The height of a panel's rows plus two rows' margin.
int RowsContentHeight(int rows);

// The style of the rows' drop-down lists, unsorted.
inline constexpr DWORD kRowComboStyle =
    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
static_assert(kRowComboStyle == 0x54B10003u);
// A row's edit box takes 256 characters, whatever its parameter's length.
inline constexpr int kRowEditLimit = 256;

// The longest name (N) and the largest maxLength (L) over the records that
// a panel shows; 0 when it shows none.
struct RowMeasure {
  int longestName = 0;
  int largestMaxLength = 0;
};
RowMeasure MeasurePredefParams(const ParamTables& tables, bool present);
void MeasureModelOnlyNames(const ParamTables& tables, RowMeasure& measure);

// W, the name column: 8 pixels a character.
int NameColumnWidth(const RowMeasure& measure);
// 15 pixels a character of L, then W and the margin. Absurd lengths stop at
// the largest int instead of wrapping.
int ContentWidth(const RowMeasure& measure, int margin);
int SaturatedPixels(long long pixels);

// Whether a row fits in the slot; when it does not, the panel's limit
// message is shown (no icon) and the panel builds no further row.
bool RowSlotAvailable(int slot, const char* limitMessage);

// One row of a PredefParam in its slot: the label, the marker when the
// layout asks for it and the row is mandatory, then the drop-down list or
// the edit box showing editText. comboStyle is the panel's member that
// holds the style of the list about to be created.
void BuildParamRow(CDialog& panel, const RowLayout& layout, int nameWidth, const RowPlace& place, int slot,
                   const PredefParam& param, const std::string& editText, DWORD& comboStyle);

// One model-only row of the predefined panel: its label and an edit box of
// 200 pixels that keeps the default font of a new control.
void BuildModelOnlyRow(CDialog& panel, int nameWidth, const RowPlace& place, int slot, const ModelParam& param);

#pragma once
// The row controls of both main panels. Each array has one slot per
// PredefParam position; the model-only rows of the predefined panel follow
// at predefCount + their own position. An empty slot holds nothing.
#include <array>
#include <memory>

#include "win/Afx.h"

constexpr int kRowSlots = 1000;

template <typename Control>
using RowSlots = std::array<std::unique_ptr<Control>, kRowSlots>;

extern RowSlots<CStatic> g_labelCtrls;
extern RowSlots<CEdit> g_editCtrls;
extern RowSlots<CComboBox> g_comboCtrls;
extern RowSlots<CStatic> g_markerCtrls;

// The id that the next row control of each kind takes; each panel build
// starts them again, so ids are unique within one panel only.
constexpr int kFirstEditId = 1100;
constexpr int kFirstComboId = 2100;
constexpr int kFirstLabelId = 3100;
constexpr int kFirstModelLabelId = 4100;
constexpr int kFirstMarkerId = 6100;
extern int g_nNextEditId;
extern int g_nNextComboId;
extern int g_nNextLabelId;
extern int g_nNextModelLabelId;
extern int g_nNextMarkerId;

// Rows built by the predefined panel (model-only rows included) and by the
// missing panel.
extern int g_nPredefRows;
extern int g_nMissingRows;

// Pixels by which the predefined panel widens and the missing panel moves
// right: 100 when no parameter is missing, else 0.
extern int g_nPanelShift;

// Deletes every row control still held, slot by slot (label, edit, combo,
// marker), and empties all slots. Deleting a control destroys its window
// if the window still exists.
void ReleaseRowControls();

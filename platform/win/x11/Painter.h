#pragma once
// Draws a top-level window of the layer in the classic Windows look: the
// dialog's face, each control as Windows draws its kind, with the colours
// that the last WM_CTLCOLOR of the control gave, then what lies above the
// controls (an open drop-down list, the system menu). It draws into the
// back buffer, within the canvas's clip; the caller shows what it drew.
#include "Canvas.h"
#include "UiState.h"

namespace winlayer::x11 {

void DrawTopWindow(Canvas& canvas, Window& top, const UiState& state);

// A code-page text with its mnemonic: "&Close" draws "Close" with the C
// underlined; "&&" is one "&".
void DrawMnemonicText(Canvas& canvas, XftFont* font, int x, int y, const std::string& text, COLORREF fg,
                      const COLORREF* bg = nullptr);
int MnemonicTextWidth(Canvas& canvas, XftFont* font, const std::string& text);

// A push button's face: raised, or pushed in; the default one with its
// dark frame; the focus rectangle inside; its caption greyed when disabled.
struct ButtonLook {
  bool pushed = false, isDefault = false, focused = false, enabled = true;
};
void DrawPushButton(Canvas& canvas, const RECT& r, XftFont* font, const std::string& caption, ButtonLook look);

// The items of the system menu as a popup below the dialog's top-left
// corner.
RECT SystemMenuRect(Canvas& canvas, const Window& dialog);
int SystemMenuItemAt(Canvas& canvas, const Window& dialog, int x, int y);

}  // namespace winlayer::x11

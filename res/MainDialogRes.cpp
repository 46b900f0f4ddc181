// The main dialog, its About box and its two parameter panels, as the
// resource script holds them; positions and sizes in dialog units.
#include "res/Templates.h"
#include "res/resource.h"

using winlayer::ControlKind;
using winlayer::DialogTemplate;

namespace {

// A template gives the id, position and size, style, extended style, caption, font and point size,
// then the controls. Dialog units follow the font, so another font or size rescales the whole box.
// In the SS_ICON static the text names the icon and is not a caption.
DialogTemplate AboutBox() {
  return {IDD_ABOUTBOX, 0, 0, 235, 55,
          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0,
          "About Quorvel", "MS Sans Serif", 8,
          {
              {ControlKind::Static, IDC_STATIC, "128", 11, 17, 20, 20, SS_ICON},
              {ControlKind::Static, IDC_STATIC, "Quorvel Version 1.0", 40, 10, 119, 8,
               SS_LEFT | SS_NOPREFIX | WS_GROUP},
              {ControlKind::Button, IDOK, "OK", 178, 7, 50, 14, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
          }};
}

// The buttons that carry WS_EX_ACCEPTFILES: nothing handles a drop on them.
constexpr DWORD kDropButton = WS_EX_ACCEPTFILES | WS_EX_TRANSPARENT;

// The order of the list is the Tab order. The mnemonics A, M, D, U, C and P are all different, and
// a new caption should not take one of them. Add Parameters has no WS_TABSTOP, so Tab passes it by
// and Alt+P reaches it. The two black frames run from 4 to 186 and from 189 to 368 in a width of
// 372 and end at 278, just above the buttons at 281. The height of the combo box, 69, includes its
// open list.
DialogTemplate MainDialog() {
  return {IDD_QUORVEL_DIALOG, 0, 0, 372, 300,
          WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFOREGROUND | DS_SETFONT,
          WS_EX_APPWINDOW, "Quorvel", "Verdana", 10,
          {
              {ControlKind::ComboBox, IDC_ZELM_COMBO, "", 21, 37, 77, 69, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
              {ControlKind::Button, IDC_ZELM_ADD, "ZELM &Add", 109, 36, 79, 13, BS_PUSHBUTTON | WS_TABSTOP,
               kDropButton},
              {ControlKind::Button, IDC_ZELM_MODIFY, "ZELM &Modify", 194, 36, 79, 13,
               BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, kDropButton},
              {ControlKind::Button, IDC_ZELM_DELETE, "ZELM &Delete", 281, 36, 79, 13, BS_PUSHBUTTON | WS_TABSTOP},
              {ControlKind::Button, IDC_UPDATE_PARAMETERS, "&Update Parameters", 65, 281, 79, 14,
               BS_PUSHBUTTON | WS_TABSTOP},
              {ControlKind::Button, IDCANCEL, "&Close", 150, 281, 79, 14, BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP,
               WS_EX_TRANSPARENT},
              {ControlKind::Button, IDC_ADD_PARAMETERS, "Add &Parameters", 238, 281, 79, 14, BS_PUSHBUTTON,
               kDropButton},
              {ControlKind::Static, IDC_PREDEFINED_FRAME, "", 4, 68, 182, 210, SS_BLACKFRAME},
              {ControlKind::Static, IDC_MISSING_FRAME, "", 189, 68, 179, 210, SS_BLACKFRAME},
              {ControlKind::Button, IDC_STATIC, "ZELM", 8, 27, 360, 27, BS_GROUPBOX},
              {ControlKind::Static, IDC_STATIC, "                     Pre-defined Parameters", 8, 58, 177, 9,
               SS_LEFTNOWORDWRAP | WS_GROUP},
              {ControlKind::Static, IDC_MISSING_LABEL, "Missing Parameters", 254, 58, 81, 9, SS_LEFT | WS_GROUP},
              {ControlKind::Static, IDC_STATIC, "145", 48, 5, 280, 21, SS_BITMAP},
          }};
}

// Shared by both parameter panels. WS_CHILD makes them live inside a parent window, and DS_SETFONT
// goes with the font named in the templates.
constexpr DWORD kPanelStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | DS_SETFONT | DS_3DLOOK;
// Stops the build when a flag changes the value: WS_CHILD and WS_VISIBLE give the 5, the border
// and the two scroll bars the B, DS_SETFONT and DS_3DLOOK the 44.
static_assert(kPanelStyle == 0x50B00044u);

// Holds just the legend; the mark is 8 wide at 8, so its text starts right after it at 16.
DialogTemplate PredefinedPanel() {
  return {IDD_PREDEFINED_PANEL, 0, 0, 319, 255, kPanelStyle, 0, "", "Verdana", 8,
          {
              {ControlKind::Static, IDC_LEGEND_MARK, "*", 8, 6, 8, 8, SS_LEFT | WS_GROUP},
              {ControlKind::Static, IDC_STATIC, "Represents a mandatory field", 16, 4, 97, 13, SS_LEFT | WS_GROUP},
          }};
}

// The control list is empty, so the template alone creates a bare panel.
DialogTemplate MissingPanel() { return {IDD_MISSING_PANEL, 0, 0, 331, 237, kPanelStyle, 0, "", "Verdana", 8, {}}; }

}  // namespace

// Appends without looking for entries already there, so a second call on the same module would
// double them. Icons and bitmaps are given by size and a description in words, not by image data.
void AppendMainDialogResources(winlayer::ResourceModule& module) {
  module.dialogs.push_back(AboutBox());
  module.dialogs.push_back(MainDialog());
  module.dialogs.push_back(PredefinedPanel());
  module.dialogs.push_back(MissingPanel());
  module.strings.push_back({IDS_ABOUTBOX, "&About Quorvel..."});
  module.icons.push_back({IDR_MAINFRAME, 32, 32, "Quorvel: a white Q on a blue square"});
  module.icons.push_back({IDI_QUORVEL, 32, 32, "Quorvel: a white Q on a blue square, with a parameter tag"});
  module.bitmaps.push_back({IDB_BANNER, 559, 42, "Quorvel banner: the name in blue on white beside a row of tags"});
}

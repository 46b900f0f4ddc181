// Dialog templates of the ZELM Add, Modify and Delete dialogs and their
// row panels, as the resource script holds them.
#include <string>

#include "res/Templates.h"
#include "res/resource.h"

namespace {

using winlayer::ControlKind;
using winlayer::ControlTemplate;
using winlayer::DialogTemplate;

// Without WS_VISIBLE, unlike the main dialog, so the template by itself does not show the window.
constexpr DWORD kPopupStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// The main dialog's file has a constant of the same name with other flags; both are local to their
// file. This one has a sizing frame and no horizontal scroll bar.
constexpr DWORD kPanelStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_THICKFRAME | DS_SETFONT;
// In a drop-down list the height in the template includes the open list, so 75 or 95 is not the
// height of the closed box.
constexpr DWORD kDropDownList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// The captions are pushed to the right of the title bar with blanks.
std::string Caption(int blanks, const char* title) { return std::string(static_cast<std::size_t>(blanks), ' ') + title; }

// The caption is 84 blanks and 8 letters. The number of blanks goes with the dialog's width, 84
// for 275 here and 59 for 215 in ZelmDelete, and must be chosen again when the width changes. In a
// button text && shows one ampersand, while a single & marks the mnemonic. The bottom row is
// packed closely, its parts ending at 39, 118, 192 and 272, so widening one means moving those
// after it.
DialogTemplate ZelmAdd() {
  return {IDD_ZELM_ADD, 0, 0, 275, 238, kPopupStyle, 0, Caption(84, "ZELM Add"), "Verdana", 10,
          {
              {ControlKind::Static, IDC_STATIC, "File Name", 3, 218, 36, 9, SS_LEFT | WS_GROUP},
              {ControlKind::Edit, IDC_ZELM_FILE_NAME, "", 40, 217, 78, 13, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
              {ControlKind::Button, IDC_ZELM_ADD_SAVE, "&Save  File && Quit", 120, 217, 72, 13,
               BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP},
              {ControlKind::Button, IDCANCEL, "&Forget This Window", 194, 217, 78, 13, BS_PUSHBUTTON | WS_TABSTOP},
              {ControlKind::Static, IDC_ZELM_ADD_FRAME, "", 1, 0, 272, 211, SS_BLACKFRAME},
          }};
}

DialogTemplate ZelmAddPanel() {
  return {IDD_ZELM_ADD_PANEL, 0, 0, 374, 222, kPanelStyle, 0, "", "Verdana", 8, {}};
}

// Laid out like ZelmAdd, but in another font: equal numbers in the two templates need not be equal
// pixels.
DialogTemplate ZelmModify() {
  return {IDD_ZELM_MODIFY, 0, 0, 296, 240, kPopupStyle, 0, Caption(86, "ZELM Modify"), "MS Sans Serif", 10,
          {
              {ControlKind::Static, IDC_STATIC, "ZELM Team files", 8, 221, 50, 13, SS_LEFT | WS_GROUP},
              {ControlKind::ComboBox, IDC_ZELM_MODIFY_COMBO, "", 60, 219, 96, 75, kDropDownList},
              {ControlKind::Button, IDC_ZELM_MODIFY_SAVE, "&Save  File && Quit", 162, 217, 59, 15,
               BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP},
              {ControlKind::Button, IDCANCEL, "&Forget This Window", 226, 217, 66, 15, BS_PUSHBUTTON | WS_TABSTOP},
              {ControlKind::Static, IDC_ZELM_MODIFY_FRAME, "", 2, 4, 290, 207, SS_BLACKFRAME},
          }};
}

DialogTemplate ZelmModifyPanel() {
  return {IDD_ZELM_MODIFY_PANEL, 0, 0, 371, 219, kPanelStyle, 0, "", "Verdana", 8, {}};
}

// Tab goes from Delete to Close to the combo box, by the order of the list, although the combo box
// stands above the buttons. Delete is also the default button, which Enter presses.
DialogTemplate ZelmDelete() {
  return {IDD_ZELM_DELETE, 0, 0, 215, 72, kPopupStyle, 0, Caption(59, "ZELM Delete"), "MS Sans Serif", 10,
          {
              {ControlKind::Button, IDC_ZELM_DELETE_BUTTON, "&Delete", 30, 46, 79, 14,
               BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
              {ControlKind::Button, IDCANCEL, "&Close", 119, 46, 79, 14, BS_PUSHBUTTON | WS_TABSTOP},
              {ControlKind::ComboBox, IDC_ZELM_DELETE_COMBO, "", 99, 15, 106, 95, kDropDownList},
              {ControlKind::Static, IDC_STATIC, "Select the ZELM files", 17, 18, 70, 9, SS_LEFT | WS_GROUP},
          }};
}

}  // namespace

// Adds dialogs and no strings, icons or bitmaps; ModuleResources calls it after the main dialog's
// function, on the same module.
void AppendZelmResources(winlayer::ResourceModule& module) {
  module.dialogs.push_back(ZelmAdd());
  module.dialogs.push_back(ZelmAddPanel());
  module.dialogs.push_back(ZelmModify());
  module.dialogs.push_back(ZelmModifyPanel());
  module.dialogs.push_back(ZelmDelete());
}

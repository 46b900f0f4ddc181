// The test program's resources: a main dialog with one control of each
// kind, a scrolling child panel and a small modal dialog.
#include "TestDialogs.h"
#include "win/Resource.h"

using winlayer::ControlKind;

namespace {

// The order of the controls matters: a label stands right before the control it names, which is
// how typing at "&Name:" finds the name edit, and the tab order follows the list. Plain labels
// share IDC_STATIC, but the frame has an id of its own because OnInitDialog looks it up to place
// the panel over it. In "Save && Quit" the doubled ampersand shows as one and marks no access key.
winlayer::DialogTemplate MainTemplate() {
  // Positions and sizes are in dialog units, so the font named here decides the pixels. There is
  // no WS_VISIBLE: running the dialog modally is what shows it.
  return {kMainDialog, 0, 0, 220, 160, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0,
          "Test Main", "MS Sans Serif", 8,
          {
              {ControlKind::Static, IDC_STATIC, "&Name:", 7, 9, 40, 8, SS_LEFT},
              {ControlKind::Edit, kNameEdit, "", 50, 7, 80, 12, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
              {ControlKind::Static, IDC_STATIC, "Kind", 7, 27, 40, 8, SS_LEFT},
              {ControlKind::ComboBox, kKindCombo, "", 50, 25, 80, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
              {ControlKind::Button, kAskButton, "&Ask", 140, 7, 70, 14, BS_PUSHBUTTON | WS_TABSTOP},
              {ControlKind::Button, kChildButton, "Open &Child", 140, 25, 70, 14, WS_TABSTOP},
              {ControlKind::Button, kLockedButton, "Locked", 140, 43, 70, 14, WS_TABSTOP | WS_DISABLED},
              {ControlKind::Button, kWarnButton, "&Warn", 50, 43, 80, 14, WS_TABSTOP},
              {ControlKind::Button, kQuitButton, "Save && Quit", 20, 140, 70, 14, WS_TABSTOP},
              {ControlKind::Button, IDOK, "OK", 100, 140, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
              {ControlKind::Button, IDCANCEL, "Cancel", 160, 140, 50, 14, WS_TABSTOP},
              {ControlKind::Button, IDC_STATIC, "Group", 3, 60, 214, 75, BS_GROUPBOX},
              {ControlKind::Static, kPanelFrame, "", 8, 70, 204, 60, SS_BLACKFRAME},
          }};
}

// A child window with WS_VISIBLE, so it shows as soon as the main dialog creates it. The size
// given here is provisional, since the main dialog then moves the panel onto its frame. The font
// differs from the main dialog's, so equal dialog units can give other pixels. Its first label has
// the same text as the main dialog's, and scripts name the panel's edit by ids, 210/1101. The note
// edit is read-only and no tab stop.
winlayer::DialogTemplate PanelTemplate() {
  return {kPanel, 0, 0, 200, 55, WS_CHILD | WS_VISIBLE | WS_VSCROLL | DS_SETFONT, 0, "", "Verdana", 8,
          {
              {ControlKind::Static, IDC_STATIC, "&Name:", 4, 4, 40, 8, SS_LEFT},
              // Scrolls vertically, so it takes lines beyond its height.
              {ControlKind::Edit, kPanelNameEdit, "", 50, 2, 100, 12,
               WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL},
              {ControlKind::Static, IDC_STATIC, "Note", 4, 20, 40, 8, SS_LEFT},
              {ControlKind::Edit, kNoteEdit, "fixed", 50, 18, 100, 12, WS_BORDER | ES_READONLY},
              {ControlKind::Static, IDC_STATIC, "Secret", 4, 36, 40, 8, SS_LEFT},
              {ControlKind::Edit, kSecretEdit, "", 50, 34, 100, 12, WS_BORDER | WS_TABSTOP},
          }};
}

// Its class adds no handlers, so OK and Cancel rely on the standard ids IDOK and IDCANCEL to end
// the dialog through the base class; other ids here would need handlers.
winlayer::DialogTemplate ChildTemplate() {
  return {kChildDialog, 0, 0, 120, 50, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0,
          "Child", "MS Sans Serif", 8,
          {
              {ControlKind::Static, IDC_STATIC, "Text", 5, 8, 30, 8, SS_LEFT},
              // No tab stop: nothing takes the focus when the dialog opens.
              {ControlKind::Edit, kChildEdit, "", 40, 6, 70, 12, WS_BORDER},
              {ControlKind::Button, IDOK, "OK", 10, 30, 45, 14, BS_DEFPUSHBUTTON},
              {ControlKind::Button, IDCANCEL, "Cancel", 65, 30, 45, 14, 0},
          }};
}

}  // namespace

// Supplies the program's dialog templates to the window layer; a new dialog must be added to the
// first list, or its id will not be found. The other three lists are empty.
const winlayer::ResourceModule& ModuleResources() {
  // Built at the first call and kept until the program ends, so the returned reference stays valid
  // and the templates are ready even if a global object in another file asks for them during
  // start-up.
  static const winlayer::ResourceModule module{{MainTemplate(), PanelTemplate(), ChildTemplate()}, {}, {}, {}};
  return module;
}

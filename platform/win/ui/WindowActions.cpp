// Keys, the close box and the system menu: the actions aimed at a window
// as a whole rather than at one of its controls.
#include "Actions.h"
#include "Dump.h"
#include "LayerInternal.h"
#include "MessageBoxes.h"

namespace winlayer::script {
namespace {

Problem WaitingDialog(Window*& dialog) {
  dialog = GetWindow(ActiveDialog());
  if (!dialog) return std::string("no window waits for input");
  if (!dialog->enabled) return DialogName(*dialog) + " is disabled";
  return std::nullopt;
}

}  // namespace

Problem PressKeyInWaitingWindow(int virtualKey, UINT modifiers) {
  if (MessageBoxState* box = WaitingBox()) {
    if (virtualKey != VK_RETURN && virtualKey != VK_ESCAPE)
      return BoxName(*box) + " takes enter and escape; answer it with answer";
    return PressBoxKey(*box, virtualKey);
  }
  Window* dialog = nullptr;
  if (auto problem = WaitingDialog(dialog)) return problem;
  // The active window holds the focus, so keys never reach the windows
  // behind it, even where a handler put the focus there.
  const HWND focus = GetFocus();
  if (focus && !IsSelfOrDescendant(dialog->handle, focus)) SetFocus(dialog->handle);
  // A drop-down list picks an item by the letter typed into it; that is
  // not carried out here, so it is refused rather than lost.
  const Window* focused = GetWindow(GetFocus());
  const bool letter = virtualKey >= 'A' && virtualKey <= 'Z' && !(modifiers & (kKeyAlt | kKeyCtrl));
  if (letter && focused && focused->kind == WindowKind::ComboBox)
    return "a letter typed into combo box " + std::to_string(focused->id) + " is not supported: use select";
  PressKey(static_cast<UINT>(virtualKey), modifiers);
  return std::nullopt;
}

Problem CloseWaitingWindow() {
  if (MessageBoxState* box = WaitingBox()) return CloseBox(*box);
  Window* dialog = nullptr;
  if (auto problem = WaitingDialog(dialog)) return problem;
  if ((dialog->style & WS_CAPTION) != WS_CAPTION || !(dialog->style & WS_SYSMENU))
    return DialogName(*dialog) + " has no close box";
  ClickCloseBox(dialog->handle);
  return std::nullopt;
}

Problem ChooseFromSystemMenu(int commandId) {
  // The system menu of the active dialog can be opened while a message
  // box without an owner is open.
  Window* dialog = nullptr;
  if (auto problem = WaitingDialog(dialog)) return problem;
  bool found = false;
  for (const MenuItem& item : dialog->systemMenu)
    found = found || (!(item.flags & MF_SEPARATOR) && item.id == static_cast<UINT>(commandId));
  if (!found) return DialogName(*dialog) + " has no system-menu item " + std::to_string(commandId);
  ChooseSystemMenuItem(dialog->handle, static_cast<UINT>(commandId));
  return std::nullopt;
}

}  // namespace winlayer::script

// The keyboard. An open message box takes Enter and Escape; an open list
// or system menu takes the arrows, Enter and Escape; the edit box with the
// focus takes the editing keys and the characters of code page 1252; the
// rest (Tab, Shift+Tab, Alt+letter, Enter, Escape) goes to the layer's
// keyboard rules, as the scripted driver's `key` does.
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <utility>

#include "Actions.h"
#include "EditText.h"
#include "LayerInternal.h"
#include "Layout.h"
#include "MessageBoxes.h"
#include "X11Driver.h"
#include "codepage/Cp1252.h"

namespace winlayer::x11 {
namespace {

// The code point of a key's character, or 0: Latin-1 key symbols are
// their code points, others carry theirs above 0x1000000.
unsigned long CodePointOf(KeySym sym) {
  if ((sym >= 0x20 && sym <= 0x7E) || (sym >= 0xA0 && sym <= 0xFF)) return sym;
  if (sym == XK_EuroSign) return 0x20AC;
  // The low 24 bits are the code point: 0x010020AC gives 0x20AC. Keys without a character, such as
  // the arrows, end at the 0 below.
  if ((sym & 0xFF000000UL) == 0x01000000UL) return sym & 0x00FFFFFFUL;
  return 0;
}

std::optional<EditKey> EditKeyOf(KeySym sym, unsigned state) {
  switch (sym) {
    case XK_Left: case XK_KP_Left: return EditKey::Left;
    case XK_Right: case XK_KP_Right: return EditKey::Right;
    case XK_Home: case XK_KP_Home: return EditKey::Home;
    case XK_End: case XK_KP_End: return EditKey::End;
    case XK_BackSpace: return EditKey::Backspace;
    case XK_Delete: case XK_KP_Delete: return EditKey::Delete;
    case XK_a: case XK_A:
      // Without Ctrl the letter is no editing key and goes on to be typed.
      if (state & ControlMask) return EditKey::SelectAll;
      return std::nullopt;
    default: return std::nullopt;
  }
}

// A key with modifiers goes where `key` sends a plain one: to the focus
// inside the active dialog.
bool PressDialogKey(UINT vk, UINT modifiers) {
  // An empty result from the layer counts as the key having been taken.
  if (!modifiers) return !script::PressKeyInWaitingWindow(static_cast<int>(vk)).has_value();
  Window* dialog = GetWindow(ActiveDialog());
  if (!dialog || !dialog->enabled) return false;
  const HWND focus = GetFocus();
  // A focus outside the active dialog is brought into it first, so that the key cannot act on
  // another window.
  if (focus && !IsSelfOrDescendant(dialog->handle, focus)) SetFocus(dialog->handle);
  PressKey(vk, modifiers);
  return true;
}

}  // namespace

// The order of the tests decides who gets the key: message box, system menu, open list, then the
// active dialog. Whatever is open in front also swallows the keys it has no use for, so they never
// reach the dialog behind it.
bool X11Driver::Key(XKeyEvent& event) {
  char bytes[16];
  KeySym sym = NoSymbol;
  // Called for the key symbol, which already takes Shift into account; the bytes it writes are not
  // used.
  const int length = XLookupString(&event, bytes, sizeof bytes, &sym, nullptr);
  (void)length;
  const unsigned state = event.state;
  if (MessageBoxState* box = script::WaitingBox()) return KeyInBox(*box, sym);
  if (m_state.systemMenu) return KeyInMenu(sym);
  if (m_state.dropped) return KeyInList(sym);
  Window* dialog = GetWindow(ActiveDialog());
  if (!dialog) return false;
  if (sym == XK_space && (state & Mod1Mask)) {
    if (dialog->systemMenu.empty() || !dialog->enabled) return false;
    m_state.systemMenu = dialog->handle;
    // The menu opens with no item marked; KeyInMenu treats -1 as "none yet".
    m_state.menuHot = -1;
    return true;
  }
  switch (sym) {
    case XK_Tab: case XK_ISO_Left_Tab:
      // Many layouts report Shift+Tab as a symbol of its own, so that symbol counts as Shift
      // whatever the state says.
      return PressDialogKey(VK_TAB, (state & ShiftMask) || sym == XK_ISO_Left_Tab ? UINT{kKeyShift} : UINT{0});
    case XK_Return: case XK_KP_Enter: return PressDialogKey(VK_RETURN, 0);
    case XK_Escape: return PressDialogKey(VK_ESCAPE, 0);
    default: break;
  }
  // Setting bit 0x20 makes the letter small, so both cases give one key code: for Alt+F, 0x66 -
  // 0x61 = 5 and 'A' + 5 is 'F'.
  if ((state & Mod1Mask) && ((sym >= XK_a && sym <= XK_z) || (sym >= XK_A && sym <= XK_Z)))
    return PressDialogKey(static_cast<UINT>('A' + ((sym | 0x20) - XK_a)), kKeyAlt);
  Window* focus = GetWindow(GetFocus());
  if (!focus || focus->kind != WindowKind::Edit || !IsSelfOrDescendant(dialog->handle, focus->handle)) return false;
  std::string typed;
  // With Ctrl or Alt held `typed` stays empty, so a shortcut can never insert its letter.
  if (!(state & (ControlMask | Mod1Mask))) {
    if (const unsigned long code = CodePointOf(sym)) {
      const unsigned char narrow = cp1252::FromWide(static_cast<wchar_t>(code));
      // FromWide answers '?' for a character it does not have; only a typed question mark may pass
      // as one.
      if (narrow == '?' && code != '?') {
        Bell();  // no such character in code page 1252
        return false;
      }
      typed = std::string(1, static_cast<char>(narrow));
    }
  }
  return KeyInEdit(*focus, sym, state, typed);
}

bool X11Driver::KeyInBox(MessageBoxState& box, KeySym sym) {
  if (sym == XK_Return || sym == XK_KP_Enter) return !script::PressBoxKey(box, VK_RETURN);
  if (sym == XK_Escape) return !script::PressBoxKey(box, VK_ESCAPE);
  return false;
}

bool X11Driver::KeyInList(KeySym sym) {
  Window* combo = GetWindow(m_state.dropped);
  if (!combo) return false;
  const int count = static_cast<int>(combo->items.size());
  const ComboParts parts = ComboPartsOf(*combo, m_connection->Font(combo->font));
  switch (sym) {
    case XK_Up: case XK_Down:
      if (count == 0) return false;
      // The clamp also covers a list with no hot item: from -1, Down gives 0, and Up gives -2,
      // which is raised to 0.
      m_state.listHot = std::clamp(m_state.listHot + (sym == XK_Up ? -1 : 1), 0, count - 1);
      if (m_state.listHot < m_state.listTop) m_state.listTop = m_state.listHot;
      // Scrolls just far enough to make the hot item the last visible one: with 8 visible from 0,
      // moving to item 8 sets the top to 1.
      if (m_state.listHot >= m_state.listTop + parts.visibleItems) m_state.listTop = m_state.listHot - parts.visibleItems + 1;
      return true;
    case XK_Return: case XK_KP_Enter: {
      // The list is marked closed before the choice is passed on, so handlers that run meanwhile
      // find no open list. From here on only the handle is used.
      const HWND h = std::exchange(m_state.dropped, nullptr);
      // Enter with no hot item just closes the list and leaves the choice as it was.
      if (m_state.listHot >= 0 && m_state.listHot < count)
        PickComboItem(h, m_state.listHot);
      else
        ::SendMessage(h, CB_SHOWDROPDOWN, FALSE, 0);
      return true;
    }
    case XK_Escape: CloseList(true); return true;
    default: return false;
  }
}

bool X11Driver::KeyInMenu(KeySym sym) {
  Window* dialog = GetWindow(m_state.systemMenu);
  if (!dialog) return false;
  const auto& items = dialog->systemMenu;
  const int count = static_cast<int>(items.size());
  // Finds the next item that is no separator, wrapping at both ends: among 5 items, one step up
  // from 0 is (-1 + 5) % 5 = 4. The added count is needed because % keeps the sign in C++. After
  // `count` steps the search is back at its start, so it ends even if there are only separators.
  auto step = [&](int from, int direction) {
    for (int k = 1; k <= count; ++k) {
      const int i = ((from + direction * k) % count + count) % count;
      if (!(items[static_cast<std::size_t>(i)].flags & MF_SEPARATOR)) return i;
    }
    return from;
  };
  switch (sym) {
    // With nothing marked, Up starts from the first item and so wraps to the last; Down, below,
    // starts from the last and wraps to the first.
    case XK_Up: m_state.menuHot = step(m_state.menuHot < 0 ? 0 : m_state.menuHot, -1); return true;
    case XK_Down: m_state.menuHot = step(m_state.menuHot < 0 ? count - 1 : m_state.menuHot, 1); return true;
    case XK_Escape: m_state.systemMenu = nullptr; return true;
    case XK_Return: case XK_KP_Enter: {
      // Closed before the command runs, since the command may open or destroy windows.
      m_state.systemMenu = nullptr;
      if (m_state.menuHot >= 0 && m_state.menuHot < count)
        script::ChooseFromSystemMenu(static_cast<int>(items[static_cast<std::size_t>(m_state.menuHot)].id));
      return true;
    }
    default: return false;
  }
}

// Tries the Ctrl shortcuts, then the editing keys, then the typed character. Keys that only move
// the caret change the cursor in m_state directly and never reach the layer.
bool X11Driver::KeyInEdit(Window& edit, KeySym sym, unsigned state, const std::string& typed) {
  if ((edit.style & ES_READONLY) || !edit.enabled) return false;
  EditCursor& cursor = m_state.CursorOf(edit.handle, edit.text.size());
  if (state & ControlMask) {
    if (sym == XK_c || sym == XK_C) {
      Copy(SelectedText(edit.text, cursor));
      // Copying changes nothing in the box, hence false.
      return false;
    }
    if (sym == XK_v || sym == XK_V) {
      // The server delivers the pasted text as a property on a window, and the top-level window
      // that holds the box serves for that.
      const TopWindow* top = FindDialog(TopLevelAncestor(edit.handle));
      return top && TypeInto(edit, Paste(top->xid));
    }
  }
  if (auto key = EditKeyOf(sym, state)) {
    if (auto text = ApplyEditKey(edit.text, cursor, *key, (state & ShiftMask) != 0)) {
      // TypeText hands the new text to the layer, which may disturb the stored cursor, so the
      // position that ApplyEditKey worked out is put back afterwards.
      const EditCursor kept = cursor;
      TypeText(edit.handle, *text);
      if (IsWindow(edit.handle)) m_state.edits[edit.handle] = kept;
    }
    return true;
  }
  // A key without a character, such as a function key, ends here as not taken.
  return !typed.empty() && TypeInto(edit, typed);
}

// The common way in for a typed character and a pasted text: either replaces the selection as a
// whole or, past the limit, is refused whole with text and cursor unchanged.
bool X11Driver::TypeInto(Window& edit, const std::string& typed) {
  EditCursor& cursor = m_state.CursorOf(edit.handle, edit.text.size());
  auto text = InsertText(edit.text, cursor, typed, edit.limit);
  if (!text) {
    Bell();  // past the box's limit
    return false;
  }
  const EditCursor kept = cursor;
  // Handlers run by TypeText may destroy the box, so the handle is copied before the call and
  // `edit` is not touched after it; the check keeps a cursor from being stored for a window that
  // has gone.
  const HWND h = edit.handle;
  TypeText(h, *text);
  if (IsWindow(h)) m_state.edits[h] = kept;
  return true;
}

}  // namespace winlayer::x11

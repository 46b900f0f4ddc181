// The mouse, as Windows' controls take it: a push button is pressed on the
// way down and clicked on the way up inside it; an edit box takes the
// focus and the caret; a drop-down list opens, and a click on an item
// picks it; a window's own scroll bars send their requests.
#include <algorithm>
#include <utility>

#include "Actions.h"
#include "EditText.h"
#include "LayerInternal.h"
#include "Layout.h"
#include "MessageBoxes.h"
#include "Painter.h"
#include "Targets.h"
#include "X11Driver.h"

namespace winlayer::x11 {
namespace {

// A window the person can reach: shown and enabled, with every window
// around it.
bool Usable(const Window& w) { return !script::Unusable(w, std::string()).has_value(); }

// Compares with the start of the thumb alone, so a caller that lets the thumb be dragged must test
// for it first, as PressOnBar does.
UINT ScrollCode(const ScrollBarParts& parts, int x, int y) {
  if (Contains(parts.lineUp, x, y)) return SB_LINEUP;
  if (Contains(parts.lineDown, x, y)) return SB_LINEDOWN;
  const int at = parts.vertical ? y : x;
  const int thumbStart = parts.vertical ? parts.thumb.top : parts.thumb.left;
  return at < thumbStart ? SB_PAGEUP : SB_PAGEDOWN;
}

}  // namespace

// The order of the tests is the order of what lies on top: a message box takes the press before
// anything else, then an open system menu, then a dropped list, and last the dialog's own
// controls.
bool X11Driver::Press(TopWindow& top, int x, int y) {
  if (top.box) return PressInBox(top, x, y);
  Window* dialog = GetWindow(top.dialog);
  if (!dialog) return false;
  if (m_state.systemMenu) {
    const HWND menuOf = m_state.systemMenu;
    const int item = menuOf == dialog->handle ? SystemMenuItemAt(*top.canvas, *dialog, x, y) : -1;
    // The menu is closed before the command runs, since the command may close the dialog. A press
    // on a separator or outside the menu gives -1 and just closes it.
    m_state.systemMenu = nullptr;
    if (item >= 0) script::ChooseFromSystemMenu(static_cast<int>(dialog->systemMenu[static_cast<std::size_t>(item)].id));
    return true;
  }
  if (Window* combo = GetWindow(m_state.dropped)) return PressInList(*combo, x, y);
  // A modal dialog above this one keeps it disabled: Windows beeps.
  if (!dialog->enabled) {
    Bell();
    return false;
  }
  return PressInDialog(*dialog, x, y);
}

bool X11Driver::PressInDialog(Window& dialog, int x, int y) {
  Window* w = WindowAt(dialog, x, y);
  if (!w || w == &dialog || !Usable(*w)) return false;
  // The handle outlives the pointer: changing the focus or dropping a list sends messages whose
  // handlers may destroy the control, so it is looked up again by handle below.
  const HWND h = w->handle;
  // A dialog inside the dialog is a panel; of its own surface, just the scroll bars react.
  if (w->kind == WindowKind::Dialog) {
    for (int bar : {SB_VERT, SB_HORZ})
      if (auto parts = WindowBar(*w, bar); parts && Contains(parts->bar, x, y)) return PressOnBar(*w, bar, x, y);
    return false;
  }
  if (IsPushButton(*w)) {
    m_state.pressed = h;
    m_state.pressedInside = true;
    return true;
  }
  if (w->kind == WindowKind::Edit) {
    SetFocus(h);
    if (Window* edit = GetWindow(h)) {
      XftFont* font = m_connection->Font(edit->font);
      const RECT inner = Local(*edit);
      EditCursor& cursor = m_state.CursorOf(h, edit->text.size());
      // The view is computed from the old caret, because that is the scroll position on the screen
      // when the person clicks. The margins of 3 on each side match those in DrawEdit. With the
      // box at 100, a scroll of 40 and a press at 123, the caret goes to pixel 123 - 103 + 40 = 60
      // of the text.
      const EditView view = ViewOf(*FindDialog(dialog.handle)->canvas, font, edit->text, cursor.caret,
                                   inner.right - inner.left - 6);
      cursor.caret = cursor.anchor =
          CaretAt(*FindDialog(dialog.handle)->canvas, font, edit->text, x - (inner.left + 3) + view.scroll);
    }
    return true;
  }
  if (w->kind == WindowKind::ComboBox) {
    DropDownCombo(h);
    if (Window* opened = GetWindow(h)) {
      const ComboParts parts = ComboPartsOf(*opened, m_connection->Font(opened->font));
      m_state.dropped = h;
      m_state.listHot = opened->curSel;
      // Brings the selection into view without leaving blank rows at the end: with 20 items, 5
      // visible and item 18 selected, the list starts at 15. No selection (-1) starts it at 0.
      m_state.listTop = std::clamp(opened->curSel, 0, std::max(0, static_cast<int>(opened->items.size()) - parts.visibleItems));
    }
    return true;
  }
  return false;
}

bool X11Driver::PressOnBar(Window& w, int bar, int x, int y) {
  const ScrollBarParts parts = *WindowBar(w, bar);
  // With an empty thumb rectangle there is nothing to page towards, so just the arrows respond.
  if (parts.thumb.right <= parts.thumb.left && !Contains(parts.lineUp, x, y) && !Contains(parts.lineDown, x, y))
    return false;
  if (Contains(parts.thumb, x, y)) {
    // The grip is the distance from the thumb's start to the pointer; Motion subtracts it so that
    // the thumb does not jump under the pointer. Starting from nPos means no tracking request goes
    // out until the position really changes.
    m_state.drag = ThumbDrag{w.handle, bar, (bar == SB_VERT ? y - parts.thumb.top : x - parts.thumb.left),
                             (bar == SB_VERT ? w.vscroll.nPos : w.hscroll.nPos)};
    return true;
  }
  // Remembered so that Release can end the scroll with SB_ENDSCROLL on the same window and bar.
  m_scrolling = w.handle;
  m_scrollBar = bar;
  ScrollRequest(w.handle, bar, ScrollCode(parts, x, y), 0);
  return true;
}

bool X11Driver::PressInList(Window& combo, int x, int y) {
  const HWND h = combo.handle;
  const ComboParts parts = ComboPartsOf(combo, m_connection->Font(combo.font));
  // The bar lies inside the list's rectangle, so it has to be tested before the rows.
  if (parts.listScrolls && Contains(parts.listBar, x, y)) {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, static_cast<int>(combo.items.size()) - 1,
                    static_cast<UINT>(parts.visibleItems), m_state.listTop, 0};
    const ScrollBarParts bar = PartsOf(parts.listBar, true, info);
    const int last = static_cast<int>(combo.items.size()) - parts.visibleItems;
    const UINT code = ScrollCode(bar, x, y);
    const int step = (code == SB_LINEUP || code == SB_LINEDOWN) ? 1 : parts.visibleItems;
    const int up = (code == SB_LINEUP || code == SB_PAGEUP) ? -1 : 1;
    // Scrolling moves the rows and leaves the list open. With 20 items, 6 visible and the top at
    // 10, a page down asks for 16 and stops at 14.
    m_state.listTop = std::clamp(m_state.listTop + up * step, 0, last);
    return true;
  }
  if (Contains(parts.list, x, y)) {
    // The 1 is the list's frame. The clamp gives a press on the frame's bottom line to the last
    // visible row.
    const int row = (y - parts.list.top - 1) / parts.itemHeight;
    const int index = m_state.listTop + std::clamp(row, 0, parts.visibleItems - 1);
    m_state.dropped = nullptr;
    if (index < static_cast<int>(combo.items.size())) {
      PickComboItem(h, index);
    } else {
      CloseList(true);
    }
    return true;
  }
  // A click anywhere else closes the list and does nothing more.
  CloseList(true);
  return true;
}

void X11Driver::CloseList(bool cancelled) {
  const HWND h = m_state.dropped;
  // Cleared before the message is sent, so that a handler it runs finds the list already closed.
  m_state.dropped = nullptr;
  // Closing without a choice: the list reports that it closed.
  if (cancelled && IsWindow(h)) ::SendMessage(h, CB_SHOWDROPDOWN, FALSE, 0);
}

bool X11Driver::PressInBox(TopWindow& top, int x, int y) {
  for (std::size_t i = 0; i < top.layout.buttons.size(); ++i) {
    if (Contains(top.layout.buttons[i].rect, x, y)) {
      // Just the index is kept; the box is answered in ReleaseInBox, if the pointer is still on
      // the button.
      top.boxPressed = static_cast<int>(i);
      top.boxPressedInside = true;

      Redraw(top);
      return false;
    }
  }
  return false;
}

bool X11Driver::Release(TopWindow& top, int x, int y) {
  if (top.box) return ReleaseInBox(top, x, y);
  if (m_state.drag.window) {
    const ThumbDrag drag = m_state.drag;
    // The drag is copied and cleared first, since the requests run handlers that may start
    // something new or destroy the window. That is also why the window is tested again before
    // SB_ENDSCROLL.
    m_state.drag = ThumbDrag{};
    if (!IsWindow(drag.window)) return true;
    ScrollRequest(drag.window, drag.bar, SB_THUMBPOSITION, drag.position);
    if (IsWindow(drag.window)) ScrollRequest(drag.window, drag.bar, SB_ENDSCROLL, 0);
    return true;
  }
  if (m_scrolling) {
    const HWND h = std::exchange(m_scrolling, nullptr);
    if (IsWindow(h)) ScrollRequest(h, m_scrollBar, SB_ENDSCROLL, 0);
    return true;
  }
  if (!m_state.pressed) return false;
  const HWND button = std::exchange(m_state.pressed, nullptr);
  Window* w = GetWindow(button);
  // Up outside the button: nothing is clicked.
  if (w && Contains(Local(*w), x, y) && Usable(*w)) ClickButton(button);
  return true;
}

bool X11Driver::ReleaseInBox(TopWindow& top, int x, int y) {
  const int pressed = std::exchange(top.boxPressed, -1);
  if (pressed < 0) return false;
  const BoxButton& button = top.layout.buttons[static_cast<std::size_t>(pressed)];
  if (!Contains(button.rect, x, y)) {
    Redraw(top);
    return false;
  }
  script::AnswerBox(*top.box, button.answer);
  return true;
}

bool X11Driver::Motion(TopWindow& top, int x, int y) {
  if (top.box && top.boxPressed >= 0) {
    const bool inside = Contains(top.layout.buttons[static_cast<std::size_t>(top.boxPressed)].rect, x, y);
    if (inside != top.boxPressedInside) {
      top.boxPressedInside = inside;
      Redraw(top);
    }
    return false;
  }
  if (Window* w = GetWindow(m_state.drag.window)) {
    const ScrollBarParts parts = *WindowBar(*w, m_state.drag.bar);
    // Where the thumb's start should now be, in pixels along the track: with the track at 116, a
    // grip of 4 and the pointer at 144, that is 24.
    const int offset = (parts.vertical ? y - parts.track.top : x - parts.track.left) - m_state.drag.grip;
    const int position = PositionAt(parts, offset);
    if (position == m_state.drag.position) return false;
    // Stored before the request, so Release reports the last tracked position in SB_THUMBPOSITION.
    m_state.drag.position = position;
    ScrollRequest(w->handle, m_state.drag.bar, SB_THUMBTRACK, position);
    return true;
  }
  if (Window* w = GetWindow(m_state.pressed)) {
    const bool inside = Contains(Local(*w), x, y);
    // Just crossing the button's edge changes its look, so other movement costs no redraw.
    if (inside == m_state.pressedInside) return false;
    m_state.pressedInside = inside;
    Redraw(top);
    return false;
  }
  if (Window* combo = GetWindow(m_state.dropped)) {
    const ComboParts parts = ComboPartsOf(*combo, m_connection->Font(combo->font));
    if (!Contains(parts.list, x, y) || (parts.listScrolls && Contains(parts.listBar, x, y))) return false;
    // The same row arithmetic as in PressInList, so the highlighted item is the one a click picks.
    const int hot = m_state.listTop + std::clamp((y - parts.list.top - 1) / parts.itemHeight, 0, parts.visibleItems - 1);
    if (hot == m_state.listHot || hot >= static_cast<int>(combo->items.size())) return false;
    m_state.listHot = hot;
    Redraw(top);
  }
  return false;
}

// WM_DELETE_WINDOW: the caption's close box of a box or of a dialog.
bool X11Driver::CloseBoxWindow(TopWindow& top) {
  if (top.box) {
    if (script::CloseBox(*top.box)) Bell();
    return true;
  }
  Window* dialog = GetWindow(top.dialog);
  if (!dialog || !dialog->enabled) {
    Bell();
    return false;
  }
  // WS_CAPTION is made of two style bits, so the whole mask is compared; a plain border would pass
  // a nonzero test.
  if ((dialog->style & WS_CAPTION) != WS_CAPTION || !(dialog->style & WS_SYSMENU)) return false;
  m_state.dropped = nullptr;
  m_state.systemMenu = nullptr;
  ClickCloseBox(dialog->handle);
  return true;
}

}  // namespace winlayer::x11

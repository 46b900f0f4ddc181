/*
 * Paints a top-level window from the outside in: DrawTopWindow fills the background, draws the
 * children that touch the clip, and then puts the open list and the system menu over them.
 * DrawWindow lets each visible window set its colours through Paint and picks the drawing routine
 * by kind; a panel calls it again for its own children. Rectangles come from the layout functions
 * that mouse handling also uses, and UiState is read but not changed, so pressed, hot and dropped
 * states must be set before drawing.
 */
#include "Painter.h"

#include <algorithm>

#include "EditText.h"
#include "LayerInternal.h"
#include "Layout.h"

namespace winlayer::x11 {
namespace {

COLORREF BrushOf(const Window& w, COLORREF fallback) { return w.brush ? StockBrushColor(w.brush) : fallback; }

// What a text prefix shows: the text without its '&'s, and which shown
// character is underlined (npos: none).
std::pair<std::string, std::size_t> StripMnemonic(const std::string& text) {
  std::string shown;
  std::size_t underlined = std::string::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A '&' is dropped and the character after it kept, so "Save && E&xit" becomes "Save & Exit"
    // with the underline at index 8, the x. Later markers lose their '&' but get no underline, and
    // a single '&' at the very end stays as text.
    if (text[i] == '&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != '&' && underlined == std::string::npos) underlined = shown.size();
    }
    shown += text[i];
  }
  return {shown, underlined};
}

void DrawEmbossed(Canvas& canvas, XftFont* font, int x, int y, const std::string& text) {
  // Windows draws disabled text twice: in the highlight one pixel down and
  // right, then in the shadow colour.
  DrawMnemonicText(canvas, font, x + 1, y + 1, text, kHighlight);
  DrawMnemonicText(canvas, font, x, y, text, kShadow);
}

void DrawStatic(Canvas& canvas, const Window& w, const RECT& r) {
  Connection& c = canvas.connection();
  const DWORD type = w.style & SS_TYPEMASK;
  if (type == SS_BLACKFRAME) {
    canvas.Frame(r, kText);
    return;
  }
  if (type == SS_ICON || type == SS_BITMAP) {
    const std::string name = (type == SS_ICON ? "icon-" : "bitmap-") + w.text + ".xpm";
    // If no image is loaded, nothing is drawn and the background shows through.
    if (const Image* image = c.LoadImage(name)) canvas.DrawImage(*image, r.left, r.top);
    return;
  }
  if ((type >= 0x04 && type <= 0x09) || (type >= 0x10 && type <= 0x12)) {
    canvas.Frame(r, kShadow);
    return;
  }
  const COLORREF fill = BrushOf(w, kFace);
  canvas.Fill(r, fill);
  XftFont* font = c.Font(w.font);
  const COLORREF fg = w.enabled ? (w.colorsSet ? w.fg : kText) : kGrayText;
  const COLORREF bg = w.colorsSet ? w.bg : fill;
  const bool prefix = !(w.style & SS_NOPREFIX);
  int y = r.top;
  std::size_t start = 0;
  for (;;) {
    // Splits at '\n' and drops a '\r' before it, so "A\r\nB" gives the lines A and B. The loop
    // runs at least once, and a trailing line break yields an empty last line.
    const std::size_t end = w.text.find('\n', start);
    std::string line = w.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const int width = prefix ? MnemonicTextWidth(canvas, font, line) : canvas.TextWidth(font, line);
    int x = r.left;
    // Each line is placed by its own width: 50 pixels of text in a control 200 wide starts 75 in.
    if (type == SS_CENTER) x = r.left + (r.right - r.left - width) / 2;
    if (type == SS_RIGHT) x = r.right - width;
    if (prefix)
      DrawMnemonicText(canvas, font, x, y, line, fg, &bg);
    else
      canvas.Text(font, x, y, line, fg, &bg);
    if (end == std::string::npos) break;
    start = end + 1;
    y += Canvas::LineHeight(font);
  }
}

void DrawGroupBox(Canvas& canvas, const Window& w, const RECT& r) {
  XftFont* font = canvas.connection().Font(w.font);
  // The top of the frame runs through the middle of the caption line: with a line height of 16 it
  // lies 8 below the control's top.
  const int middle = r.top + Canvas::LineHeight(font) / 2;
  // The etched frame: a shadow line with a highlight line inside it.
  canvas.Edge(RECT{r.left, middle, r.right - 1, r.bottom - 1}, kShadow, kShadow);
  canvas.Edge(RECT{r.left + 1, middle + 1, r.right, r.bottom}, kHighlight, kHighlight);
  canvas.Fill(RECT{r.left + 1, middle + 1, r.right - 2, middle + 2}, kHighlight);
  const int width = MnemonicTextWidth(canvas, font, w.text);
  const COLORREF face = kFace;
  // Cuts a gap in the frame for the caption, two pixels wider than the text on each side. It has
  // to come after the lines and before the text.
  canvas.Fill(RECT{r.left + 6, r.top, r.left + 10 + width, r.top + Canvas::LineHeight(font)}, face);
  if (w.enabled)
    DrawMnemonicText(canvas, font, r.left + 8, r.top, w.text, kText, &face);
  else
    DrawEmbossed(canvas, font, r.left + 8, r.top, w.text);
}

void DrawSunken(Canvas& canvas, const RECT& r, COLORREF fill) {
  // The fill covers the whole rectangle, so the two rings of the edge must be drawn after it.
  canvas.Fill(r, fill);
  canvas.Edge(r, kShadow, kHighlight);
  canvas.Edge(RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, kDarkShadow, kLight);
}

void DrawEdit(Canvas& canvas, const Window& w, const RECT& r, const UiState& state) {
  // A brush set on the control wins; without one, an editable box gets the window colour and a
  // disabled or read-only one the face colour.
  const COLORREF fill = BrushOf(w, w.enabled && !(w.style & ES_READONLY) ? kWindow : kFace);
  if (w.style & WS_BORDER || w.exStyle & WS_EX_CLIENTEDGE)
    DrawSunken(canvas, r, fill);
  else
    canvas.Fill(r, fill);
  XftFont* font = canvas.connection().Font(w.font);
  const COLORREF fg = w.enabled ? (w.colorsSet ? w.fg : kText) : kGrayText;
  const COLORREF bg = w.colorsSet ? w.bg : fill;
  const RECT inner{r.left + 3, r.top + 2, r.right - 3, r.bottom - 2};
  const bool focused = GetFocus() == w.handle;
  auto found = state.edits.find(w.handle);
  // A box without a stored cursor is drawn with the caret at the end of its text.
  const EditCursor cursor = found != state.edits.end() ? found->second : EditCursor{w.text.size(), w.text.size()};
  // The stored caret may lie past the end if the text has become shorter since, so it is limited
  // here; the selection below is skipped when it reaches past the end.
  const EditView view = ViewOf(canvas, font, w.text, std::min(cursor.caret, w.text.size()),
                               inner.right - inner.left);
  canvas.PushClip(inner);
  canvas.Text(font, inner.left - view.scroll, inner.top, w.text, fg, &bg);
  if (focused) {
    const std::size_t from = std::min(cursor.caret, cursor.anchor), to = std::max(cursor.caret, cursor.anchor);
    if (from != to && to <= w.text.size()) {
      // The widths of the text before each end give the selection's edges: for characters 2 to 4
      // of "abcdef", those of "ab" and "abcd". Inverting works on pixels already drawn, so the
      // text must come first.
      const int x1 = canvas.TextWidth(font, std::string_view(w.text).substr(0, from));
      const int x2 = canvas.TextWidth(font, std::string_view(w.text).substr(0, to));
      canvas.Invert(RECT{inner.left - view.scroll + x1, inner.top, inner.left - view.scroll + x2,
                         inner.top + Canvas::LineHeight(font)});
    }
    const int x = inner.left - view.scroll + view.caretX;
    // The caret is a column one pixel wide, inverted after the selection so that it stays visible
    // at the selection's edge.
    canvas.Invert(RECT{x, inner.top, x + 1, inner.top + Canvas::LineHeight(font)});
  }
  canvas.PopClip();
}

void DrawCombo(Canvas& canvas, const Window& w, const UiState& state) {
  XftFont* font = canvas.connection().Font(w.font);
  const ComboParts p = ComboPartsOf(w, font);
  const COLORREF fill = BrushOf(w, kWindow);
  DrawSunken(canvas, p.field, w.enabled ? fill : kFace);
  // The button stays pushed in for as long as the list is open, not just while the mouse button is
  // down.
  const bool pushed = state.dropped == w.handle;
  if (pushed) {
    canvas.Fill(p.button, kFace);
    canvas.Frame(p.button, kShadow);
  } else {
    DrawRaised(canvas, p.button);
  }
  const int cx = (p.button.left + p.button.right) / 2 + (pushed ? 1 : 0);
  const int cy = (p.button.top + p.button.bottom) / 2 - 1 + (pushed ? 1 : 0);
  canvas.Triangle(cx, cy, 4, true, true, w.enabled ? kText : kGrayText);
  const RECT text{p.field.left + 3, p.field.top + 3, p.button.left - 1, p.field.bottom - 3};
  // With no selection (-1) or an index past the items, the field stays empty.
  const std::string shown =
      w.curSel >= 0 && static_cast<std::size_t>(w.curSel) < w.items.size() ? w.items[static_cast<std::size_t>(w.curSel)]
                                                                          : std::string();
  // While the list is open, the highlight belongs to the hot row there, so the field does not show
  // one as well.
  const bool focused = GetFocus() == w.handle && !pushed;
  COLORREF fg = w.enabled ? (w.colorsSet ? w.fg : kText) : kGrayText;
  COLORREF bg = w.colorsSet && w.enabled ? w.bg : (w.enabled ? fill : kFace);
  canvas.PushClip(text);
  if (focused) {
    // The closed list with the focus shows its item selected.
    canvas.Fill(text, kSelection);
    fg = kHighlight;
    bg = kSelection;
  }
  canvas.Text(font, text.left + 1, text.top + 1, shown, fg, &bg);
  canvas.PopClip();
  if (focused) canvas.FocusRect(text);
}

void DrawDroppedList(Canvas& canvas, const Window& w, const UiState& state) {
  XftFont* font = canvas.connection().Font(w.font);
  const ComboParts p = ComboPartsOf(w, font);
  canvas.Fill(p.list, kWindow);
  canvas.Frame(p.list, kText);
  // Rows end at the scroll bar when there is one, otherwise just inside the frame.
  const int right = p.listScrolls ? p.listBar.left : p.list.right - 1;
  for (int row = 0; row < p.visibleItems; ++row) {
    const int index = state.listTop + row;
    if (index < 0 || static_cast<std::size_t>(index) >= w.items.size()) break;
    // The inverse of the mouse code's row arithmetic: with the list at 40 and items 15 high, row 2
    // covers 71 to 85, and (y - 41) / 15 gives 2 for each of those.
    const RECT item{p.list.left + 1, p.list.top + 1 + row * p.itemHeight, right, p.list.top + 1 + (row + 1) * p.itemHeight};
    const bool hot = index == state.listHot;
    const COLORREF bg = hot ? kSelection : kWindow;
    canvas.Fill(item, bg);
    canvas.PushClip(item);
    canvas.Text(font, item.left + 2, item.top + 1, w.items[static_cast<std::size_t>(index)], hot ? kHighlight : kText, &bg);
    canvas.PopClip();
  }
  if (p.listScrolls) {
    // Must describe the same range, page and position as PressInList does, or the arrows and the
    // thumb would be hit in other places than they are drawn.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, static_cast<int>(w.items.size()) - 1,
                    static_cast<UINT>(p.visibleItems), state.listTop, 0};
    DrawScrollBar(canvas, PartsOf(p.listBar, true, info), true);
  }
}

// Declared ahead because DrawPanel and DrawWindow call each other for nested panels.
void DrawWindow(Canvas& canvas, const Window& w, const UiState& state);

void DrawPanel(Canvas& canvas, const Window& w, const RECT& r, const UiState& state) {
  if (w.style & WS_BORDER) canvas.Frame(r, kText);
  const RECT client = LocalClient(w);
  for (int bar : {SB_VERT, SB_HORZ})
    if (auto parts = WindowBar(w, bar)) DrawScrollBar(canvas, *parts, w.enabled);
  // With both bars present, the square where they meet belongs to neither, so it is filled here.
  if ((w.style & WS_VSCROLL) && (w.style & WS_HSCROLL)) {
    const int size = GetSystemMetrics(SM_CXVSCROLL);
    canvas.Fill(RECT{client.right, client.bottom, client.right + size, client.bottom + size}, kFace);
  }
  canvas.PushClip(client);
  canvas.Fill(client, kFace);
  // Children wholly outside the client area are not drawn at all, so a
  // scrolled panel costs what it shows.
  const RECT clip = InClientOf(w, canvas.clip());
  for (const Window* child : w.children)
    if (Intersects(child->rect, clip)) DrawWindow(canvas, *child, state);
  canvas.PopClip();
}

void DrawWindow(Canvas& canvas, const Window& shown, const UiState& state) {
  if (!shown.visible) return;
  // Only what is drawn is painted (asked for its colours), as Windows
  // paints only the windows that show.
  const HWND handle = shown.handle;
  // Asking for the colours can run the program's handlers, which may change or destroy the window.
  // From here on the window is taken from its handle again, and the reference passed in is not
  // used.
  Paint(handle);
  const Window* painted = GetWindow(handle);
  if (!painted) return;
  const Window& w = *painted;
  const RECT r = Local(w);
  switch (w.kind) {
    case WindowKind::Dialog: DrawPanel(canvas, w, r, state); return;
    case WindowKind::Static: DrawStatic(canvas, w, r); return;
    case WindowKind::Edit: DrawEdit(canvas, w, r, state); return;
    case WindowKind::ComboBox: DrawCombo(canvas, w, state); return;
    case WindowKind::Button: break;
  }
  const DWORD type = w.style & BS_TYPEMASK;
  if (type == BS_GROUPBOX) {
    DrawGroupBox(canvas, w, r);
    return;
  }
  ButtonLook look;
  // Both conditions are needed: a button held down but with the pointer moved off it is drawn
  // raised, though it is still the pressed one.
  look.pushed = state.pressed == w.handle && state.pressedInside;
  look.isDefault = type == BS_DEFPUSHBUTTON;
  look.focused = GetFocus() == w.handle;
  look.enabled = w.enabled;
  DrawPushButton(canvas, r, canvas.connection().Font(w.font), w.text, look);
}

// Drawing, measuring and hit-testing of the menu share this font; a different one in any of them
// would put the rows out of step.
XftFont* MenuFont(Canvas& canvas) { return canvas.connection().Font("MS Sans Serif", 8); }

void DrawSystemMenu(Canvas& canvas, const Window& dialog, const UiState& state) {
  const RECT menu = SystemMenuRect(canvas, dialog);
  DrawRaised(canvas, menu);
  XftFont* font = MenuFont(canvas);
  // The row heights here, 8 for a separator and the line height plus 6 for an item, and the top
  // margin of 3 must match SystemMenuRect and SystemMenuItemAt.
  const int itemHeight = Canvas::LineHeight(font) + 6;
  int y = menu.top + 3;
  for (std::size_t i = 0; i < dialog.systemMenu.size(); ++i) {
    const MenuItem& item = dialog.systemMenu[i];
    if (item.flags & MF_SEPARATOR) {
      // Two lines in the middle of the separator's 8 pixels, dark above light, give it an etched
      // look.
      canvas.Fill(RECT{menu.left + 3, y + 3, menu.right - 3, y + 4}, kShadow);
      canvas.Fill(RECT{menu.left + 3, y + 4, menu.right - 3, y + 5}, kHighlight);
      y += 8;
      continue;
    }
    // A negative menuHot matches no item, so nothing is highlighted.
    const bool hot = static_cast<int>(i) == state.menuHot;
    const COLORREF bg = hot ? kSelection : kFace;
    canvas.Fill(RECT{menu.left + 3, y, menu.right - 3, y + itemHeight}, bg);
    DrawMnemonicText(canvas, font, menu.left + 20, y + 3, item.text, hot ? kHighlight : kText, &bg);
    y += itemHeight;
  }
}

}  // namespace

int MnemonicTextWidth(Canvas& canvas, XftFont* font, const std::string& text) {
  // Measures what is shown, so markers add no width and centred captions stay centred.
  return canvas.TextWidth(font, StripMnemonic(text).first);
}

void DrawMnemonicText(Canvas& canvas, XftFont* font, int x, int y, const std::string& text, COLORREF fg,
                      const COLORREF* bg) {
  const auto [shown, underlined] = StripMnemonic(text);
  canvas.Text(font, x, y, shown, fg, bg);
  if (underlined == std::string::npos) return;
  // The underline starts after the width of the text before the character and is as wide as that
  // character alone.
  const int left = x + canvas.TextWidth(font, std::string_view(shown).substr(0, underlined));
  const int width = canvas.TextWidth(font, std::string_view(shown).substr(underlined, 1));
  // The baseline is at y plus the ascent; the line goes one pixel below it.
  const int line = y + font->ascent + 1;
  canvas.Fill(RECT{left, line, left + width, line + 1}, fg);
}

void DrawPushButton(Canvas& canvas, const RECT& r, XftFont* font, const std::string& caption, ButtonLook look) {
  RECT face = r;
  canvas.Fill(r, kFace);
  if (look.isDefault || look.pushed) {
    canvas.Frame(r, kDarkShadow);
    // The dark frame takes the outer pixel, so the bevel moves in by one.
    face = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  }
  if (look.pushed) {
    canvas.Frame(face, kShadow);
  } else {
    canvas.Edge(face, kHighlight, kDarkShadow);
    canvas.Edge(RECT{face.left + 1, face.top + 1, face.right - 1, face.bottom - 1}, kLight, kShadow);
  }
  const int shift = look.pushed ? 1 : 0;
  const int width = MnemonicTextWidth(canvas, font, caption);
  // Centred in the full rectangle rather than in the face, so becoming the default button does not
  // move the caption. A caption 31 wide on a button 75 wide starts at 22, or at 23 when pushed.
  const int x = r.left + (r.right - r.left - width) / 2 + shift;
  const int y = r.top + (r.bottom - r.top - Canvas::LineHeight(font)) / 2 + shift;
  // Keeps a caption that is too long from running over the bevel.
  canvas.PushClip(RECT{face.left + 2, face.top + 2, face.right - 2, face.bottom - 2});
  if (look.enabled)
    DrawMnemonicText(canvas, font, x, y, caption, kText);
  else
    DrawEmbossed(canvas, font, x, y, caption);
  canvas.PopClip();
  if (look.focused) canvas.FocusRect(RECT{face.left + 3, face.top + 3, face.right - 3, face.bottom - 3});
}

RECT SystemMenuRect(Canvas& canvas, const Window& dialog) {
  XftFont* font = MenuFont(canvas);
  // The 6 is a margin of 3 above and below the rows. With a line height of 13, four items and one
  // separator make 6 + 4 * 19 + 8 = 90.
  int width = 0, height = 6;
  for (const MenuItem& item : dialog.systemMenu) {
    width = std::max(width, MnemonicTextWidth(canvas, font, item.text));
    height += (item.flags & MF_SEPARATOR) ? 8 : Canvas::LineHeight(font) + 6;
  }
  // The text starts 20 from the left, which leaves 40 to the right of the widest item.
  return RECT{0, 0, width + 60, height};
}

// Walks the rows as DrawSystemMenu does and returns an index into systemMenu that counts
// separators too. A separator, the margins and points outside give -1.
int SystemMenuItemAt(Canvas& canvas, const Window& dialog, int x, int y) {
  const RECT menu = SystemMenuRect(canvas, dialog);
  if (!Contains(menu, x, y)) return -1;
  const int itemHeight = Canvas::LineHeight(MenuFont(canvas)) + 6;
  int top = menu.top + 3;
  for (std::size_t i = 0; i < dialog.systemMenu.size(); ++i) {
    const bool separator = dialog.systemMenu[i].flags & MF_SEPARATOR;
    const int bottom = top + (separator ? 8 : itemHeight);
    if (y >= top && y < bottom) return separator ? -1 : static_cast<int>(i);
    top = bottom;
  }
  return -1;
}

void DrawTopWindow(Canvas& canvas, Window& top, const UiState& state) {
  // Larger than a window is expected to be; the canvas's clip limits what is really filled.
  canvas.Fill(RECT{0, 0, 100000, 100000}, kFace);
  const RECT clip = InClientOf(top, canvas.clip());
  for (const Window* child : top.children)
    if (Intersects(child->rect, clip)) DrawWindow(canvas, *child, state);
  // The UI state is shared by the top-level windows, so the list is drawn just in the one that
  // contains its combo. It comes after the children because it may cover them.
  if (Window* dropped = GetWindow(state.dropped); dropped && IsSelfOrDescendant(top.handle, dropped->handle))
    DrawDroppedList(canvas, *dropped, state);
  // Drawn last, so the menu lies over the controls and over an open list.
  if (state.systemMenu == top.handle) DrawSystemMenu(canvas, top, state);
}

}  // namespace winlayer::x11

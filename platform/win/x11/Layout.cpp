/*
 * Turns window rectangles into client pixels of the outermost parent and derives from them the
 * combo parts, the scroll bar parts and the window under a point. Painting and mouse handling both
 * take their geometry here, so a click is tested against the same rectangles that were drawn.
 * Results are computed afresh on each call from the window's current state, so they go stale once
 * a window moves, resizes or changes its items.
 */
#include "Layout.h"

#include <algorithm>

#include "LayerInternal.h"

namespace winlayer::x11 {
namespace {

const Window& TopOf(const Window& w) {
  const Window* top = &w;
  while (top->parent) top = top->parent;
  return *top;
}

RECT Offset(const RECT& r, int dx, int dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

}  // namespace

RECT Local(const Window& w) {
  const POINT origin = ClientOrigin(TopOf(w));
  return Offset(ScreenRect(w), -origin.x, -origin.y);
}

RECT LocalClient(const Window& w) {
  const POINT origin = ClientOrigin(TopOf(w));
  const POINT client = ClientOrigin(w);
  const RECT size = ClientRect(w);
  return Offset(size, client.x - origin.x, client.y - origin.y);
}

RECT InClientOf(const Window& parent, const RECT& local) {
  const RECT client = LocalClient(parent);
  return Offset(local, -client.left, -client.top);
}

// Left and top belong to the rectangle, right and bottom do not, so two rectangles that share an
// edge cannot both hold a point.
bool Contains(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

bool Intersects(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

ComboParts ComboPartsOf(const Window& combo, XftFont* font) {
  ComboParts p;
  const RECT r = Local(combo);
  p.itemHeight = Canvas::LineHeight(font) + 2;
  // The field holds one item inside a sunken edge of two pixels.
  const int fieldHeight = p.itemHeight + 6;
  p.field = RECT{r.left, r.top, r.right, r.top + fieldHeight};
  const int arrow = GetSystemMetrics(SM_CXVSCROLL);
  p.button = RECT{p.field.right - 2 - arrow, p.field.top + 2, p.field.right - 2, p.field.bottom - 2};
  // The list takes the rest of the combo box's height, at least one item.
  const int room = std::max(static_cast<int>(r.bottom - p.field.bottom) - 2, p.itemHeight);
  const int count = static_cast<int>(combo.items.size());
  // With items 15 high in a combo 100 high, the field takes 21, room is 77, five rows fit and the
  // list is 77 high. An empty combo still gets one row.
  p.visibleItems = std::max(1, std::min(count, room / p.itemHeight));
  p.listScrolls = count > p.visibleItems;
  p.list = RECT{r.left, p.field.bottom, r.right, p.field.bottom + p.visibleItems * p.itemHeight + 2};
  if (p.listScrolls) p.listBar = RECT{p.list.right - 1 - arrow, p.list.top + 1, p.list.right - 1, p.list.bottom - 1};
  return p;
}

std::optional<ScrollBarParts> WindowBar(const Window& w, int bar) {
  const bool vertical = bar == SB_VERT;
  // A combo's scroll style concerns its dropped list, whose bar ComboPartsOf places.
  if (!(w.style & (vertical ? WS_VSCROLL : WS_HSCROLL)) || w.kind == WindowKind::ComboBox) return std::nullopt;
  const RECT client = LocalClient(w);
  const int size = GetSystemMetrics(SM_CXVSCROLL);
  const RECT r = vertical ? RECT{client.right, client.top, client.right + size, client.bottom}
                          : RECT{client.left, client.bottom, client.right, client.bottom + size};
  return PartsOf(r, vertical, vertical ? w.vscroll : w.hscroll);
}

// Goes one level deeper per round and stops when no visible child holds the point. Disabled
// windows are found too, so the caller has to test for that.
Window* WindowAt(Window& top, int x, int y) {
  Window* found = &top;
  for (;;) {
    Window* inner = nullptr;
    if (found != &top && !Contains(LocalClient(*found), x, y)) return found;  // on its frame or bars
    // The last created lies on top.
    for (auto it = found->children.rbegin(); it != found->children.rend(); ++it) {
      Window* c = *it;
      if (c->visible && Contains(Local(*c), x, y)) {
        // A group box lets clicks through to what lies inside it.
        if (c->kind == WindowKind::Button && (c->style & BS_TYPEMASK) == BS_GROUPBOX) continue;
        inner = c;
        break;
      }
    }
    if (!inner) return found;
    found = inner;
  }
}

}  // namespace winlayer::x11

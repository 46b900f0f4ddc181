/*
 * Finds which part of a top-level window must be drawn again after an action, and draws just that.
 * PiecesOf walks the visible windows, painting each one before it hashes its look, and adds the
 * open list and the system menu; the result is sorted by handle and kind. ChangedRegion merges two
 * such sorted lists into one rectangle. RedrawChanged ties these together, with `shown` carrying
 * the pieces from one call to the next. Painting can run handlers that destroy windows, so the
 * walk keeps handles and looks windows up again.
 */
#include "Drawn.h"

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include "LayerInternal.h"
#include "Layout.h"
#include "Painter.h"

namespace winlayer::x11 {
namespace {

// Folds values into one number, each mixed with the hash so far, so the order of the Add calls
// counts as well as the values.
class Hasher {
 public:
  template <typename T>
  Hasher& Add(const T& value) {
    m_hash ^= std::hash<T>{}(value) + 0x9E3779B97F4A7C15ull + (m_hash << 6) + (m_hash >> 2);
    return *this;
  }
  Hasher& Add(const RECT& r) { return Add(r.left).Add(r.top).Add(r.right).Add(r.bottom); }
  Hasher& Add(const SCROLLINFO& s) { return Add(s.nMin).Add(s.nMax).Add(s.nPage).Add(s.nPos); }
  std::size_t value() const { return m_hash; }

 private:
  std::size_t m_hash = 0;
};

// Rectangles that do not meet give a result with its sides crossed, which Empty recognises.
RECT Intersection(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// An empty side is left out altogether; otherwise the zero rectangle that ChangedRegion starts
// from would stretch each region to the window's corner.
RECT Union(const RECT& a, const RECT& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Everything a control's look depends on: the layer's state of it and
// what the driver holds of it (pressed, caret, open list).
void AddChildren(const Window& parent, const RECT& clip, const UiState& state, DrawnPieces& pieces);

// Whatever the drawing of a control reads has to be added here: a change that is missing from the
// hash leaves the old picture on the screen until something else redraws it.
std::size_t LookOf(const Window& w, const UiState& state) {
  Hasher h;
  h.Add(static_cast<int>(w.kind)).Add(w.text).Add(Local(w)).Add(w.style).Add(w.exStyle).Add(w.enabled);
  h.Add(w.font).Add(w.colorsSet).Add(w.fg).Add(w.bg).Add(w.brush).Add(GetFocus() == w.handle);
  if (w.kind == WindowKind::ComboBox) {
    // An index outside the items, such as -1 for no choice, counts as an empty text.
    const bool shown = w.curSel >= 0 && static_cast<std::size_t>(w.curSel) < w.items.size();
    h.Add(shown ? w.items[static_cast<std::size_t>(w.curSel)] : std::string()).Add(state.dropped == w.handle);
  }
  if (w.kind == WindowKind::Dialog) h.Add(w.vscroll).Add(w.hscroll);
  // Dragging the pointer off a pressed button changes the hash too, so the button is drawn
  // released.
  if (w.kind == WindowKind::Button) h.Add(state.pressed == w.handle && state.pressedInside);
  if (w.kind == WindowKind::Edit)
    if (auto found = state.edits.find(w.handle); found != state.edits.end())
      h.Add(found->second.caret).Add(found->second.anchor);
  return h.value();
}

// The walk of the painter: the windows that lie in their parents' clip
// (`clip` in the top-level client pixels, `inParent` the same in the
// parent's).
void AddShown(const Window& shown, const RECT& clip, const RECT& inParent, const UiState& state,
              DrawnPieces& pieces) {
  if (!shown.visible || !Intersects(shown.rect, inParent)) return;
  // Paint may destroy the window or others, so the handle is saved first and `shown` is not used
  // after the call.
  const HWND handle = shown.handle;
  Paint(handle);
  const Window* w = GetWindow(handle);
  if (!w) return;
  pieces.push_back(DrawnPiece{handle, PieceKind::Window, Intersection(Local(*w), clip), LookOf(*w, state)});
  // The children are clipped to the client area as well as to the clip handed down, so a nested
  // dialog cannot report pixels outside its parents.
  if (w->kind == WindowKind::Dialog) AddChildren(*w, Intersection(LocalClient(*w), clip), state, pieces);
}

void AddChildren(const Window& parent, const RECT& clip, const UiState& state, DrawnPieces& pieces) {
  const RECT inParent = InClientOf(parent, clip);
  // The handles are copied because painting one child can change the parent's list in mid-loop; a
  // child that has gone by its turn is skipped.
  std::vector<HWND> children;
  for (const Window* child : parent.children) children.push_back(child->handle);
  for (HWND child : children)
    if (const Window* c = GetWindow(child)) AddShown(*c, clip, inParent, state, pieces);
}

void AddPopups(Canvas& canvas, const Window& top, const UiState& state, DrawnPieces& pieces) {
  // A list dropped in another top-level window is none of this window's pieces.
  if (const Window* combo = GetWindow(state.dropped); combo && IsSelfOrDescendant(top.handle, combo->handle)) {
    Hasher h;
    for (const std::string& item : combo->items) h.Add(item);
    // The scroll position and the hot item are part of the look, so moving through the list
    // redraws it.
    h.Add(state.listTop).Add(state.listHot);
    const RECT list = ComboPartsOf(*combo, canvas.connection().Font(combo->font)).list;
    pieces.push_back(DrawnPiece{combo->handle, PieceKind::DroppedList, list, h.Add(list).value()});
  }
  if (state.systemMenu == top.handle) {
    Hasher h;
    for (const MenuItem& item : top.systemMenu) h.Add(item.text).Add(item.flags);
    pieces.push_back(DrawnPiece{top.handle, PieceKind::SystemMenu, SystemMenuRect(canvas, top),
                                h.Add(state.menuHot).value()});
  }
}

// The kind is needed beside the handle: a combo box with its list open has two pieces under one
// handle.
auto KeyOf(const DrawnPiece& p) { return std::make_tuple(p.handle, p.kind); }

}  // namespace

DrawnPieces PiecesOf(Canvas& canvas, const Window& top, const UiState& state) {
  DrawnPieces pieces;
  AddChildren(top, canvas.bounds(), state, pieces);
  AddPopups(canvas, top, state, pieces);
  // ChangedRegion relies on this order.
  std::sort(pieces.begin(), pieces.end(), [](const DrawnPiece& a, const DrawnPiece& b) { return KeyOf(a) < KeyOf(b); });
  return pieces;
}

// Walks both lists in step, always taking the smaller key. With A and B before and B and C after,
// A adds the place it left, C the place it now takes, and B nothing if its look and rectangle are
// the same.
std::optional<RECT> ChangedRegion(const DrawnPieces& before, const DrawnPieces& after) {
  RECT region{};
  auto b = before.begin(), a = after.begin();
  while (b != before.end() || a != after.end()) {
    if (a == after.end() || (b != before.end() && KeyOf(*b) < KeyOf(*a))) {
      region = Union(region, (b++)->rect);
    } else if (b == before.end() || KeyOf(*a) < KeyOf(*b)) {
      region = Union(region, (a++)->rect);
    } else {
      // Both rectangles count, so a piece that moved is also wiped from its old place.
      if (a->look != b->look || !SameRect(a->rect, b->rect)) region = Union(Union(region, a->rect), b->rect);
      ++a;
      ++b;
    }
  }
  if (Empty(region)) return std::nullopt;
  return region;
}

std::optional<RECT> RedrawChanged(Canvas& canvas, HWND top, const UiState& state, DrawnPieces& shown, bool whole) {
  const Window* w = GetWindow(top);
  if (!w) return std::nullopt;
  // The pieces are collected even for a whole redraw, because they are what the next call compares
  // with.
  DrawnPieces now = PiecesOf(canvas, *w, state);
  const std::optional<RECT> changed = whole ? canvas.bounds() : ChangedRegion(shown, now);
  shown = std::move(now);
  // Painting the pieces may have run handlers that destroyed the window.
  Window* painted = GetWindow(top);
  if (!changed || !painted) return std::nullopt;
  // The clip keeps DrawTopWindow, which is given the whole window, inside the changed part; the
  // same rectangle is then copied to the screen.
  canvas.PushClip(*changed);
  DrawTopWindow(canvas, *painted, state);
  canvas.PopClip();
  canvas.Show(*changed);
  return changed;
}

}  // namespace winlayer::x11

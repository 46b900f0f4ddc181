/*
 * Works out what editing does to a text and its cursor, without touching the layer or the screen.
 * The selection is whatever lies between caret and anchor, in either order, and there is none when
 * they are equal. The editing functions update the cursor in place and return the new text for the
 * caller to pass on, or nothing when the text stays as it is. The last two functions measure the
 * text to turn a click into a caret position and a caret into a scroll offset.
 */
#include "EditText.h"

#include <algorithm>

namespace winlayer::x11 {
namespace {

bool HasSelection(const EditCursor& c) { return c.caret != c.anchor; }

// Leaves caret and anchor together where the selection began: "abcdef" with caret 4 and anchor 1
// gives "aef" and both at 1.
std::string WithoutSelection(const std::string& text, EditCursor& c) {
  const std::size_t from = std::min(c.caret, c.anchor), to = std::max(c.caret, c.anchor);
  c.caret = c.anchor = from;
  return text.substr(0, from) + text.substr(to);
}

void MoveTo(EditCursor& c, std::size_t to, bool shift) {
  c.caret = to;
  // With Shift the anchor stays behind, which is what makes or extends the selection.
  if (!shift) c.anchor = to;
}

}  // namespace

std::optional<std::string> ApplyEditKey(const std::string& text, EditCursor& c, EditKey key, bool shift) {
  switch (key) {
    case EditKey::Left:
      // Without Shift, Left on a selection goes to its start.
      if (!shift && HasSelection(c)) MoveTo(c, std::min(c.caret, c.anchor), false);
      else MoveTo(c, c.caret > 0 ? c.caret - 1 : 0, shift);
      return std::nullopt;
    case EditKey::Right:
      if (!shift && HasSelection(c)) MoveTo(c, std::max(c.caret, c.anchor), false);
      else MoveTo(c, std::min(c.caret + 1, text.size()), shift);
      return std::nullopt;
    case EditKey::Home: MoveTo(c, 0, shift); return std::nullopt;
    case EditKey::End: MoveTo(c, text.size(), shift); return std::nullopt;
    case EditKey::SelectAll:
      c.anchor = 0;
      c.caret = text.size();
      return std::nullopt;
    case EditKey::Backspace:
      if (HasSelection(c)) return WithoutSelection(text, c);
      if (c.caret == 0) return std::nullopt;
      // The caret steps back first, so the character to drop is the one now at the caret: "abc"
      // with caret 2 becomes "ac" with caret 1.
      c.anchor = --c.caret;
      return text.substr(0, c.caret) + text.substr(c.caret + 1);
    case EditKey::Delete:
      if (HasSelection(c)) return WithoutSelection(text, c);
      if (c.caret >= text.size()) return std::nullopt;
      return text.substr(0, c.caret) + text.substr(c.caret + 1);
  }
  return std::nullopt;
}

std::optional<std::string> InsertText(const std::string& text, EditCursor& cursor, const std::string& typed,
                                      int limit) {
  // The work is done on a copy, so a refused text leaves the caller's selection alone.
  EditCursor after = cursor;
  std::string rest = WithoutSelection(text, after);
  // The selection is already gone from `rest`, so a full box still takes a replacement: with limit
  // 5 and two of "hello" selected, 3 + 2 fits. A limit of zero or less means none.
  if (limit > 0 && rest.size() + typed.size() > static_cast<std::size_t>(limit)) return std::nullopt;
  rest.insert(after.caret, typed);
  after.caret = after.anchor = after.caret + typed.size();
  cursor = after;
  return rest;
}

std::string SelectedText(const std::string& text, const EditCursor& c) {
  // The end is held to the text's length, in case the cursor points past it.
  const std::size_t from = std::min(c.caret, c.anchor), to = std::min(std::max(c.caret, c.anchor), text.size());
  return from < to ? text.substr(from, to - from) : std::string();
}

std::size_t CaretAt(Canvas& canvas, XftFont* font, const std::string& text, int x) {
  // Between the two characters whose boundary lies nearest the click.
  int previous = 0;
  for (std::size_t i = 1; i <= text.size(); ++i) {
    const int width = canvas.TextWidth(font, std::string_view(text).substr(0, i));
    // With boundaries at 0, 8 and 16, x = 3 gives 0, x = 5 gives 1 and x = 12 gives 2.
    if (x < (previous + width) / 2) return i - 1;
    previous = width;
  }
  return text.size();
}

EditView ViewOf(Canvas& canvas, XftFont* font, const std::string& text, std::size_t caret, int width) {
  EditView view;
  view.caretX = canvas.TextWidth(font, std::string_view(text).substr(0, std::min(caret, text.size())));
  // Two pixels are kept free at the right for the caret: in a width of 100, a caret at 130 scrolls
  // the text by 32 and shows at 98.
  view.scroll = std::max(0, view.caretX - (width - 2));
  return view;
}

}  // namespace winlayer::x11

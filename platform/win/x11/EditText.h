#pragma once
// The editing keys of an edit box, on its text and its caret: what a key
// makes of them, before the layer takes the new text as typed. And where
// the caret shows in a box too narrow for its text.
#include <optional>
#include <string>

#include "Canvas.h"
#include "UiState.h"

namespace winlayer::x11 {

enum class EditKey { Left, Right, Home, End, Backspace, Delete, SelectAll };

// Moves the caret (with Shift: the selection's end) or deletes; a new text
// when the key changed it.
std::optional<std::string> ApplyEditKey(const std::string& text, EditCursor& cursor, EditKey key, bool shift);

// The text with `typed` in place of the selection, or nothing when the
// result would pass the box's limit (the box refuses the key and beeps).
std::optional<std::string> InsertText(const std::string& text, EditCursor& cursor, const std::string& typed,
                                      int limit);

std::string SelectedText(const std::string& text, const EditCursor& cursor);

// The caret's place under a mouse click `x` pixels into the text.
std::size_t CaretAt(Canvas& canvas, XftFont* font, const std::string& text, int x);

struct EditView {
  int scroll = 0;   // pixels of the text scrolled out at the left
  int caretX = 0;   // the caret's place from the text's start
};
// ES_AUTOHSCROLL: the text is moved left as far as the caret needs.
EditView ViewOf(Canvas& canvas, XftFont* font, const std::string& text, std::size_t caret, int width);

}  // namespace winlayer::x11

// The editing keys of an edit box in the window driver: what each makes of
// the text and the caret, and the limit that refuses a key.
#include <gtest/gtest.h>

#include "EditText.h"

namespace {

using winlayer::x11::ApplyEditKey;
using winlayer::x11::EditCursor;
using winlayer::x11::EditKey;
using winlayer::x11::InsertText;

// The table test hands the same text to ApplyEditKey for each row, with that row's own cursor, and
// compares the returned text and both ends of the cursor. Typed text goes through InsertText
// instead, which also takes a length limit.
struct KeyCase {
  const char* name;
  // Caret first, then anchor: {3, 1} selects "BC" in "ABCD" with the caret at its right end, and
  // equal values mean no selection.
  EditCursor before;
  EditKey key;
  bool shift;
  std::optional<std::string> text;  // the new text, if the key changes it
  EditCursor after;
};

TEST(EditTextTest, EachKeyMovesTheCaretOrEditsAsAWindowsEditBoxDoes) {
  const std::string text = "ABCD";
  const KeyCase cases[] = {
      {"left", {2, 2}, EditKey::Left, false, std::nullopt, {1, 1}},
      {"left at the start", {0, 0}, EditKey::Left, false, std::nullopt, {0, 0}},
      {"left on a selection goes to its start", {3, 1}, EditKey::Left, false, std::nullopt, {1, 1}},
      {"shift+right grows the selection", {1, 1}, EditKey::Right, true, std::nullopt, {2, 1}},
      {"right at the end", {4, 4}, EditKey::Right, false, std::nullopt, {4, 4}},
      {"shift+home selects to the start", {3, 3}, EditKey::Home, true, std::nullopt, {0, 3}},
      {"end", {1, 1}, EditKey::End, false, std::nullopt, {4, 4}},
      {"select all", {2, 2}, EditKey::SelectAll, false, std::nullopt, {4, 0}},
      {"backspace", {2, 2}, EditKey::Backspace, false, "ACD", {1, 1}},
      {"backspace at the start", {0, 0}, EditKey::Backspace, false, std::nullopt, {0, 0}},
      {"backspace on a selection", {3, 1}, EditKey::Backspace, false, "AD", {1, 1}},
      {"delete", {1, 1}, EditKey::Delete, false, "ACD", {1, 1}},
      {"delete at the end", {4, 4}, EditKey::Delete, false, std::nullopt, {4, 4}},
  };
  for (const KeyCase& c : cases) {
    // A copy, since ApplyEditKey moves the cursor it is given and the row is const.
    EditCursor cursor = c.before;
    EXPECT_EQ(ApplyEditKey(text, cursor, c.key, c.shift), c.text) << c.name;
    EXPECT_EQ(cursor.caret, c.after.caret) << c.name;
    EXPECT_EQ(cursor.anchor, c.after.anchor) << c.name;
  }
}

TEST(EditTextTest, TypingReplacesTheSelectionAndIsRefusedPastTheLimit) {
  EditCursor cursor{4, 0};
  EXPECT_EQ(InsertText("ABCD", cursor, "x", 5), "x");
  EXPECT_EQ(cursor.caret, 1u);
  EditCursor atEnd{5, 5};
  // Nothing is selected, so the result would be 6 characters against a limit of 5.
  EXPECT_EQ(InsertText("ABCDE", atEnd, "F", 5), std::nullopt);
  EXPECT_EQ(atEnd.caret, 5u);  // the caret stays where it was
  // The caret may lie before the anchor. The limit applies to the result: 5 - 2 selected + 2 typed
  // = 5, which still fits.
  EditCursor over{2, 4};
  EXPECT_EQ(InsertText("ABCDE", over, "xy", 5), "ABxyE");
}

}  // namespace

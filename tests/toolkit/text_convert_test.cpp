/*
 * Conversions between code-page bytes and wide characters are checked in both directions. The
 * tests cover the mapping itself, characters with no counterpart, and the bounds of fixed buffers,
 * where the text is cut and still ends in a zero. Marker characters placed in the buffers
 * beforehand show writes beyond the given size.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "toolkit/ProToolkit.h"

namespace {

TEST(NarrowToWide, CopiesCodePageBytesAsTheirCharacters) {
  ProName name;
  // Bytes 0x80 to 0x9F are where the code page departs from Latin-1: 0x80 becomes U+20AC and 0x9F
  // becomes U+0178, while 0xE9 keeps its number.
  ToolkitNarrowToWide(name, "M\x80\xE9 \x9F");
  EXPECT_EQ(std::wstring(name), L"M\u20AC\u00E9 \u0178");
}

TEST(NarrowToWide, KeepsWithinTheDestination) {
  struct Case {
    std::string text;
    std::wstring expected;
  };
  const Case cases[] = {
      {"", L""},
      {std::string(31, 'A'), std::wstring(31, L'A')},
      {std::string(32, 'A'), std::wstring(31, L'A')},
      {std::string(200, 'B'), std::wstring(31, L'B')},
  };
  for (const auto& c : cases) {
    // Four extra elements hold '#' as a guard. With a size of 32, at most 31 characters and the
    // zero may be written, so a text of 32 loses its last character.
    wchar_t buffer[PRO_NAME_SIZE + 4];
    std::wmemset(buffer, L'#', PRO_NAME_SIZE + 4);
    ToolkitNarrowToWideN(buffer, PRO_NAME_SIZE, c.text.c_str());
    EXPECT_EQ(std::wstring(buffer), c.expected) << c.text.size();
    for (int i = PRO_NAME_SIZE; i < PRO_NAME_SIZE + 4; ++i) EXPECT_EQ(buffer[i], L'#') << "written past the name";
  }
}

// No size is passed; the limit has to come from the array s_val itself.
TEST(NarrowToWide, StringValueHoldsEightyThreeCharacters) {
  ProParamvalue value;
  ToolkitNarrowToWide(value.value.s_val, std::string(100, 'x').c_str());
  EXPECT_EQ(std::wcslen(value.value.s_val), 83u);
}

TEST(NarrowToWide, SizeZeroWritesNothingAndNullReadsAsEmpty) {
  wchar_t buffer[2] = {L'#', L'#'};
  ToolkitNarrowToWideN(buffer, 0, "abc");
  EXPECT_EQ(buffer[0], L'#');
  ToolkitNarrowToWideN(buffer, 2, nullptr);
  EXPECT_EQ(buffer[0], L'\0');
}

TEST(WideToNarrow, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  char text[16];
  ToolkitWideToNarrow(text, L"\u20AC\u4E2D\u00FCx");
  EXPECT_STREQ(text, "\x80?\xFCx");
}

// A negative wide character is no character: it must not wrap onto ASCII
// or end the text early as NUL.
TEST(WideToNarrow, NegativeWideCharactersBecomeQuestionMarks) {
  // Cut to their low byte, these two would turn into 'A' and NUL: -0x100 + 'A' ends in 0x41 and
  // -0x100 in 0x00.
  const wchar_t wide[] = {L'a', static_cast<wchar_t>(-0x100 + 'A'), static_cast<wchar_t>(-0x100), L'b', L'\0'};
  char text[16];
  ToolkitWideToNarrow(text, wide);
  EXPECT_STREQ(text, "a??b");
  std::string narrow;
  EXPECT_EQ(ToolkitWideToNarrow(narrow, wide), "a??b");
}

TEST(WideToNarrow, KeepsWithinTheDestination) {
  char buffer[12];
  std::memset(buffer, '#', sizeof buffer);
  // A size of 8 leaves room for seven letters and the zero in buffer[7], so buffer[8] must keep
  // its '#'.
  ToolkitWideToNarrowN(buffer, 8, L"abcdefghijklmnop");
  EXPECT_STREQ(buffer, "abcdefg");
  EXPECT_EQ(buffer[8], '#');
}

TEST(WideToNarrow, WholeTextIntoAString) {
  std::string text = "old";
  // A std::string grows as needed, so nothing is cut, and the earlier content is replaced and not
  // appended to.
  ToolkitWideToNarrow(text, std::wstring(300, L'\u00E9').c_str());
  EXPECT_EQ(text, std::string(300, '\xE9'));
  ToolkitWideToNarrow(text, nullptr);
  EXPECT_EQ(text, "");
}

}  // namespace

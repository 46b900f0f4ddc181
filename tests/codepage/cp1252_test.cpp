#include "codepage/Cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, RoundTripsEveryByte) {
  for (int b = 0; b < 256; ++b)
    EXPECT_EQ(cp1252::FromWide(cp1252::ToWide(static_cast<unsigned char>(b))), b) << b;
}

TEST(Cp1252, MapsTheWindowsOnlyBytes) {
  EXPECT_EQ(cp1252::ToWide(0x92), L'\u2019');
  EXPECT_EQ(cp1252::ToWide(0x80), L'\u20AC');
  EXPECT_EQ(cp1252::ToWide(0xE9), L'\u00E9');
  EXPECT_EQ(cp1252::FromWide(L'\u4E00'), '?');
}

TEST(Cp1252, WritesUtf8) {
  EXPECT_EQ(cp1252::ToUtf8("doesn\x92t"), "doesn\xE2\x80\x99t");
  EXPECT_EQ(cp1252::ToUtf8("caf\xE9"), "caf\xC3\xA9");
}

// What UTF-8 reads as code-page text: the text, or the code point that has
// no place in the code page (-1 for text that is not UTF-8).
TEST(Cp1252, ReadsUtf8RefusingWhatTheCodePageLacks) {
  struct Case {
    const char* utf8;
    bool ok;
    const char* narrow;
    long bad;
  };
  const Case cases[] = {
      {"caf\xC3\xA9 \xE2\x82\xAC?", true, "caf\xE9 \x80?", 0},
      {"\xE6\x97\xA5", false, "", 0x65E5},
      {"a\xF0\x9F\x98\x80", false, "a", 0x1F600},
      {"a\xC3", false, "a", -1},          // cut short
      {"\xC0\xAF", false, "", -1},        // overlong
      {"\xED\xA0\x80", false, "", -1},    // surrogate
      {"\x80", false, "", -1},            // a continuation byte alone
  };
  for (const Case& c : cases) {
    std::string narrow;
    long bad = 0;
    EXPECT_EQ(cp1252::FromUtf8(c.utf8, narrow, bad), c.ok) << c.utf8;
    EXPECT_EQ(narrow, c.narrow) << c.utf8;
    EXPECT_EQ(bad, c.bad) << c.utf8;
  }
}

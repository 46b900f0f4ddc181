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

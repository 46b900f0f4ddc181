/*
 * Pins two string helpers at their edges: stripping a lone or absent last character, and comparing
 * names regardless of case.
 */
#include "data/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(StripLastCharTest, DropsTheLastCharacterOnly) {
  EXPECT_EQ(StripLastChar("value\n"), "value");
  EXPECT_EQ(StripLastChar("\n"), "");
  EXPECT_EQ(StripLastChar(""), "");
}

TEST(EqualsNoCaseTest, IgnoresLetterCaseOnly) {
  EXPECT_TRUE(EqualsNoCase("creation_date", "CREATION_DATE"));
  EXPECT_TRUE(EqualsNoCase("", ""));
  // A trailing blank counts as a difference.
  EXPECT_FALSE(EqualsNoCase("SYS_VER", "SYS_VER "));
  EXPECT_FALSE(EqualsNoCase("A", "B"));
}

}  // namespace

/*
 * CString is checked for formatting, trimming, comparing, slicing, searching and changing case.
 * Most tests walk a table of inputs and expected results, chosen around the edges: empty text,
 * positions out of range, and bytes above 0x7F. Those bytes are neither white space nor letters
 * with case here, whatever the code page says.
 */
#include <gtest/gtest.h>

#include <string>

#include "win/CString.h"

namespace {

TEST(CStringFormat, FormatsAsPrintf) {
  CString text;
  text.Format("' %s ' file is not found in the location  ' %s ' ", "part_par_table", "C:\\tables");
  EXPECT_EQ(text, "' part_par_table ' file is not found in the location  ' C:\\tables ' ");
  text.Format("%d|%5.2f|%-4s|%03x|%c|%%", -7, 3.14159, "ab", 255, 'Z');
  EXPECT_EQ(text, "-7| 3.14|ab  |0ff|Z|%");
  // The argument points into the text that Format is about to replace, so the result must be
  // complete before the old characters are overwritten or freed.
  text.Format("%s%s", static_cast<LPCTSTR>(text), "!");  // its own text as an argument
  EXPECT_EQ(text, "-7| 3.14|ab  |0ff|Z|%!");
  // 5000 characters and two brackets make 5002, so a fixed buffer of a smaller size would show.
  const std::string longValue(5000, 'v');
  text.Format("[%s]", longValue.c_str());
  EXPECT_EQ(text.GetLength(), 5002);
}

TEST(CStringTrim, RemovesWhiteSpaceAtEitherEnd) {
  struct Case {
    const char* text;
    const char* left;
    const char* right;
    const char* both;
  };
  const Case cases[] = {
      {" \t\r\n\v\fname value \t\r\n\v\f", "name value \t\r\n\v\f", " \t\r\n\v\fname value", "name value"},
      {"plain", "plain", "plain", "plain"},
      {" \t \r\n", "", "", ""},
      {"", "", "", ""},
      {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0"},  // no-break space is no white space
  };
  // Every call gets a CString of its own, so one trim can't prepare the text for the next.
  for (const Case& c : cases) {
    EXPECT_EQ(CString(c.text).TrimLeft(), c.left) << c.text;
    EXPECT_EQ(CString(c.text).TrimRight(), c.right) << c.text;
    EXPECT_EQ(CString(c.text).Trim(), c.both) << c.text;
  }
}

TEST(CStringCompare, ComparesExactlyOrWithoutRegardToAsciiCase) {
  struct Case {
    const char* a;
    const char* b;
    int exact;
    int noCase;
  };
  // Results must be exactly -1, 0 or 1, not just a sign. 'C' (0x43) sorts before 'c' (0x63), which
  // gives -1 in the first row, and 'e' after 'E' gives 1 in the second.
  const Case cases[] = {
      {"CREATION_DATE", "creation_date", -1, 0},
      {"--Select--", "--SELECT--", 1, 0},
      {"abc", "abc", 0, 0},
      {"abc", "abd", -1, -1},
      {"b", "A", 1, 1},
      {"ab", "abc", -1, -1},
      {"abc", "", 1, 1},
      {"\xE9t\xE9", "\xC9T\xC9", 1, 1},  // only ASCII letters fold
      {"z", "\xE9", -1, -1},             // bytes compare unsigned
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CString(c.a).Compare(c.b), c.exact) << c.a << " / " << c.b;
    EXPECT_EQ(CString(c.a).CompareNoCase(c.b), c.noCase) << c.a << " / " << c.b;
  }
  // Null compares like an empty text.
  EXPECT_EQ(CString("").CompareNoCase(nullptr), 0);
}

TEST(CStringSlices, LeftRightAndMidClampToTheText) {
  const CString text("ZELM_Team");
  struct Case {
    CString got;
    const char* expected;
  };
  // A negative start counts as 0 and leaves the count alone, so Mid(-5, 3) gives "ZEL". A count
  // beyond the end is cut: Mid(7, 99) gives the last two of nine characters. A negative count, or
  // a start at or past the end, gives an empty text.
  const Case cases[] = {
      {text.Left(4), "ZELM"},      {text.Left(-1), ""},       {text.Left(99), "ZELM_Team"},
      {text.Right(4), "Team"},     {text.Right(-3), ""},      {text.Right(99), "ZELM_Team"},
      {text.Mid(5), "Team"},       {text.Mid(-2), "ZELM_Team"}, {text.Mid(99), ""},
      {text.Mid(2, 3), "LM_"},     {text.Mid(7, 99), "am"},   {text.Mid(-5, 3), "ZEL"},
      {text.Mid(3, -1), ""},       {text.Mid(9, 1), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(CStringSearch, FindsAndChangesCase) {
  const CString text("a.zelm.ZELM");
  EXPECT_EQ(text.Find('.'), 1);
  EXPECT_EQ(text.Find('#'), -1);
  EXPECT_EQ(text.Find(".", 2), 6);
  EXPECT_EQ(text.Find("zelm", 3), -1);
  // The text has 11 characters. A start equal to the length is still valid and finds the empty
  // text there, while 12 is out of range.
  EXPECT_EQ(text.Find("", 11), 11);
  EXPECT_EQ(text.Find("a", 12), -1);
  // Unlike Mid, Find doesn't move a negative start to 0, where it would have found the "a".
  EXPECT_EQ(text.Find("a", -1), -1);
  EXPECT_EQ(CString("Sys_ver \xE9").MakeUpper(), "SYS_VER \xE9");
  EXPECT_EQ(CString("Sys_VER").MakeLower(), "sys_ver");
}

}  // namespace

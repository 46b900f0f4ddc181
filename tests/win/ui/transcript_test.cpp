/*
 * Checks how the transcript writes quoted texts and dialog results.
 */
#include <gtest/gtest.h>

#include "win/internal/Screen.h"

namespace {

TEST(Transcript, QuotesTextAsUtf8WithEscapes) {
  // Input bytes are read as Windows-1252: 0x92 is the right single quote U+2019, written as E2 80
  // 99 in UTF-8. Other control characters become \x and two hex digits.
  const struct {
    std::string narrow;
    std::string quoted;
  } cases[] = {
      {"", "\"\""},
      {"PART_NO", "\"PART_NO\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"1\n2\t3\r", "\"1\\n2\\t3\\r\""},
      {std::string("\x01\x7f", 2), "\"\\x01\\x7F\""},
      {"\x92\xe9\x80", "\"\xe2\x80\x99\xc3\xa9\xe2\x82\xac\""},
  };
  for (const auto& c : cases) EXPECT_EQ(winlayer::Quote(c.narrow), c.quoted);
}

TEST(Transcript, NamesDialogResults) {
  EXPECT_EQ(winlayer::ResultName(IDOK), "IDOK");
  EXPECT_EQ(winlayer::ResultName(IDCANCEL), "IDCANCEL");
  EXPECT_EQ(winlayer::ResultName(0), "0");
  EXPECT_EQ(winlayer::ResultName(-1), "-1");
  // IDNO has the value 7 and is shown by number.
  EXPECT_EQ(winlayer::ResultName(IDNO), "7");
}

}  // namespace

// Values as the host spells them for its model file.
#include "HostModel.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkit/ProToolkit.h"

namespace {

wire::Value StringValue(const std::wstring& text) {
  wire::Value value;
  value.type = PRO_PARAM_STRING;
  value.s = text;
  return value;
}

// What the host could not read back from its own model file it refuses to
// hold: a line break splits the line, a NUL makes the file unreadable.
TEST(SpellValue, RefusesStringsThatTheModelFileCannotHold) {
  struct Case {
    const char* what;
    std::wstring text;
    bool spelled;
  };
  const Case cases[] = {
      {"plain", L"A-100", true},
      {"carriage return", L"a\rb", true},
      {"line feed", L"a\nb", false},
      {"NUL", std::wstring(L"a\0b", 3), false},
      {"NUL at the end", std::wstring(L"ab\0", 3), false},
      {"outside the code page", L"\u4E2D", false},
  };
  for (const Case& c : cases) EXPECT_EQ(host::SpellValue(StringValue(c.text)).has_value(), c.spelled) << c.what;
}

}  // namespace

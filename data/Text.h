#pragma once
#include <string>
#include <string_view>

// All characters of the text but the last; used to drop the line feed that
// ends a line read from a file. An empty text stays empty.
std::string StripLastChar(std::string_view text);

// Whether two texts are equal without regard to letter case, as
// CString::CompareNoCase compares them: in the "C" locale that a Windows
// program starts in, only the ASCII letters have a case.
bool EqualsNoCase(std::string_view a, std::string_view b);

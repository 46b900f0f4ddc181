#include "data/Text.h"

#include "win/CString.h"

std::string StripLastChar(std::string_view text) {
  if (text.empty()) return {};
  return std::string(text.substr(0, text.size() - 1));
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return CString(std::string(a)).CompareNoCase(std::string(b).c_str()) == 0;
}

/*
 * Converts file names between UTF-8 and code page 1252, and compares code-page names byte by byte
 * after folding both sides to upper case.
 */
#include <string>
#include <string_view>

#include "HostFiles.h"
#include "codepage/Cp1252.h"

namespace winlayer::detail {

std::string HostName(std::string_view narrow) { return cp1252::ToUtf8(narrow); }

std::string NarrowName(std::string_view host) {
  std::string out;
  out.reserve(host.size());
  for (std::size_t pos = 0; pos < host.size();) {
    const long cp = cp1252::DecodeUtf8(host, pos);
    // Each decoded sequence yields exactly one byte; malformed input and code points above 0xFFFF
    // become '?'.
    out += cp < 0 || cp > 0xFFFF ? '?' : static_cast<char>(cp1252::FromWide(static_cast<wchar_t>(cp)));
  }
  return out;
}

unsigned char FoldCase(unsigned char ch) {
  // 0xE0 to 0xFE sit 0x20 above their capitals, so 0xE9 gives 0xC9; 0xF7 is the division sign, not
  // a letter.
  if ((ch >= 'a' && ch <= 'z') || (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7)) return ch - 0x20;
  switch (ch) {
    case 0x9A: return 0x8A;  // s caron
    case 0x9C: return 0x8C;  // oe
    case 0x9E: return 0x8E;  // z caron
    case 0xFF: return 0x9F;  // y diaeresis
    default: return ch;
  }
}

bool SameNameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace winlayer::detail

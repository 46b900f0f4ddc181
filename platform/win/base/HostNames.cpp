#include <string>
#include <string_view>

#include "HostFiles.h"
#include "codepage/Cp1252.h"

namespace winlayer::detail {

// The code point of the UTF-8 sequence at text[pos], advancing pos past it;
// -1 for a byte that starts no valid sequence (pos moves one byte on).
long DecodeUtf8(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  long cp = 0;
  if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; }
  else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; }
  else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; }
  else return -1;
  const std::size_t start = pos;
  for (int i = 0; i < extra; ++i) {
    if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) {
      pos = start;
      return -1;
    }
    cp = (cp << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
  }
  constexpr long kMinimum[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  return cp;
}

std::string HostName(std::string_view narrow) { return cp1252::ToUtf8(narrow); }

std::string NarrowName(std::string_view host) {
  std::string out;
  out.reserve(host.size());
  for (std::size_t pos = 0; pos < host.size();) {
    const long cp = DecodeUtf8(host, pos);
    out += cp < 0 || cp > 0xFFFF ? '?' : static_cast<char>(cp1252::FromWide(static_cast<wchar_t>(cp)));
  }
  return out;
}

unsigned char FoldCase(unsigned char ch) {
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

/*
 * Converts text between code page 1252, wide characters and UTF-8. Only the bytes 0x80 to 0x9F
 * need a table; the others equal their code points. Towards the code page, '?' stands for a
 * character without a byte, so FromUtf8 compares it with the decoded character to tell a
 * substitute from a real question mark.
 */
#include "codepage/Cp1252.h"

#include <array>

namespace cp1252 {
namespace {

// 0x80..0x9F are the only bytes that differ from ISO 8859-1.
constexpr std::array<wchar_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are enough because the table holds no code point above 0xFFFF. The euro sign 0x20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

wchar_t ToWide(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return static_cast<wchar_t>(byte);
}

unsigned char FromWide(wchar_t ch) {
  // wchar_t is signed here: a negative value is no character at all, and
  // must not wrap onto ASCII or NUL.
  if (ch < 0) return '?';
  // Code points 0x80 to 0x9F are not passed straight through but looked up: 0x81 finds itself in
  // the table, while 0x80 has no entry and ends as '?'.
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<unsigned char>(ch);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == ch) return static_cast<unsigned char>(0x80 + i);
  return '?';
}

std::string ToUtf8(std::string_view narrow) {
  std::string out;
  out.reserve(narrow.size());
  // char may be signed, so a byte such as 0x80 has to become unsigned before it is widened or used
  // as an index.
  for (char c : narrow) AppendUtf8(out, static_cast<unsigned>(ToWide(static_cast<unsigned char>(c))));
  return out;
}

// The caller must make sure that pos is below text.size(); the lead byte is read without a test.
long DecodeUtf8(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  long cp = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return -1;
  }
  const std::size_t start = pos;
  for (int i = 0; i < extra; ++i) {
    if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) {
      // Goes back to just after the lead byte, so that a byte which broke the sequence can itself
      // start the next one.
      pos = start;
      return -1;
    }
    cp = (cp << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
  }
  // Overlong forms, surrogates and what lies beyond Unicode are no
  // characters.
  constexpr long kMinimum[] = {0, 0x80, 0x800, 0x10000};
  // The number of continuation bytes picks the smallest code point allowed: C0 80 decodes to 0,
  // which is below 0x80, and is refused as overlong.
  if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  return cp;
}

bool FromUtf8(std::string_view utf8, std::string& narrow, long& bad) {
  narrow.clear();
  for (std::size_t pos = 0; pos < utf8.size();) {
    const long cp = DecodeUtf8(utf8, pos);
    // A code point above 0xFFFF is replaced before the cast, so it cannot be cut down to some
    // other character where wchar_t has 16 bits.
    const unsigned char byte = cp < 0 || cp > 0xFFFF ? '?' : FromWide(static_cast<wchar_t>(cp));
    if (cp < 0 || (byte == '?' && cp != '?')) {
      bad = cp;
      return false;
    }
    narrow += static_cast<char>(byte);
  }
  return true;
}

}  // namespace cp1252

#include "win/CString.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool IsTrimmed(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

// The C runtime's case functions in the "C" locale, which a Windows
// program runs in until it calls setlocale: ASCII letters only.
char AsciiLower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + 32) : ch; }
char AsciiUpper(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch; }

int Sign(int value) { return (value > 0) - (value < 0); }

// Compares as unsigned bytes, so code-page letters sort after ASCII.
template <typename Fold>
int CompareBytes(std::string_view a, std::string_view b, Fold fold) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const int x = static_cast<unsigned char>(fold(a[i]));
    const int y = static_cast<unsigned char>(fold(b[i]));
    if (x != y) return Sign(x - y);
  }
  return Sign(static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size()));
}

int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

int CString::Compare(const char* other) const {
  return CompareBytes(m_text, other ? other : "", [](char ch) { return ch; });
}

int CString::CompareNoCase(const char* other) const {
  return CompareBytes(m_text, other ? other : "", AsciiLower);
}

CString& CString::TrimLeft() {
  const auto first = std::find_if_not(m_text.begin(), m_text.end(), IsTrimmed);
  m_text.erase(m_text.begin(), first);
  return *this;
}

CString& CString::TrimRight() {
  const auto last = std::find_if_not(m_text.rbegin(), m_text.rend(), IsTrimmed);
  m_text.erase(last.base(), m_text.end());
  return *this;
}

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::FormatV(const char* format, va_list args) {
  if (!format) format = "";
  va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length < 0) {
    std::fprintf(stderr, "win: CString::Format: the format \"%s\" cannot be formatted\n", format);
    std::abort();
  }
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, args);
  text.resize(static_cast<std::size_t>(length));
  m_text = std::move(text);
}

// Left, Right and Mid clamp their counts to the text, as MFC does.
CString CString::Left(int count) const {
  return CString(m_text.substr(0, static_cast<std::size_t>(Clamp(count, 0, GetLength()))));
}

CString CString::Right(int count) const {
  const int n = Clamp(count, 0, GetLength());
  return CString(m_text.substr(static_cast<std::size_t>(GetLength() - n)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  const int start = Clamp(first, 0, GetLength());
  const int n = Clamp(count, 0, GetLength() - start);
  return CString(m_text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(n)));
}

int CString::Find(char ch) const {
  const auto pos = m_text.find(ch);
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* sub, int start) const {
  if (!sub || start < 0 || start > GetLength()) return -1;
  const auto pos = m_text.find(sub, static_cast<std::size_t>(start));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString& CString::MakeUpper() {
  std::transform(m_text.begin(), m_text.end(), m_text.begin(), AsciiUpper);
  return *this;
}

CString& CString::MakeLower() {
  std::transform(m_text.begin(), m_text.end(), m_text.begin(), AsciiLower);
  return *this;
}

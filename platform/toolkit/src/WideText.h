#pragma once
// Wide texts between the caller's fixed buffers and the wire.
#include <cstddef>
#include <cwchar>
#include <string>

namespace toolkit {

// The text of a buffer of `size` wide characters; false when no terminator
// lies within it, so that nothing past the buffer is read.
inline bool ReadBounded(const wchar_t* src, std::size_t size, std::wstring& text) {
  if (!src) return false;
  std::size_t n = wcsnlen(src, size);
  if (n == size) return false;
  text.assign(src, n);
  return true;
}

// Copies a text and its terminator into a buffer of N; false, with the
// buffer untouched, when it does not fit.
template <std::size_t N>
bool WriteBounded(const std::wstring& text, wchar_t (&dst)[N]) {
  if (text.size() >= N) return false;
  text.copy(dst, text.size());
  dst[text.size()] = L'\0';
  return true;
}

}  // namespace toolkit

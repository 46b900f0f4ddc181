// Narrow text is code page 1252, as on a Western-European Windows; every
// byte has a wide character and back again, others become '?'.
#include <cstring>
#include <cwchar>

#include "codepage/Cp1252.h"
#include "toolkit/ProToolkit.h"

wchar_t* ToolkitNarrowToWideN(wchar_t* dst, std::size_t size, const char* src) {
  if (!dst || size == 0) return dst;
  std::size_t n = src ? strnlen(src, size - 1) : 0;
  for (std::size_t i = 0; i < n; ++i) dst[i] = cp1252::ToWide(static_cast<unsigned char>(src[i]));
  dst[n] = L'\0';
  return dst;
}

char* ToolkitWideToNarrowN(char* dst, std::size_t size, const wchar_t* src) {
  if (!dst || size == 0) return dst;
  std::size_t n = src ? wcsnlen(src, size - 1) : 0;
  for (std::size_t i = 0; i < n; ++i) dst[i] = static_cast<char>(cp1252::FromWide(src[i]));
  dst[n] = '\0';
  return dst;
}

std::string& ToolkitWideToNarrow(std::string& dst, const wchar_t* src) {
  dst.clear();
  if (!src) return dst;
  for (; *src; ++src) dst.push_back(static_cast<char>(cp1252::FromWide(*src)));
  return dst;
}

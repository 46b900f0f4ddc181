#include "win/CTime.h"

#include <string>

#include "win/Testing.h"

namespace {

std::time_t g_fixedNow = 0;

std::tm LocalTime(std::time_t t) {
  std::tm parts{};
  localtime_r(&t, &parts);
  return parts;
}

}  // namespace

namespace winlayer {

void SetClockForTesting(std::time_t now) { g_fixedNow = now; }

}  // namespace winlayer

CTime CTime::GetCurrentTime() { return CTime(g_fixedNow != 0 ? g_fixedNow : std::time(nullptr)); }

CString CTime::Format(const char* format) const {
  const std::string pattern = format ? format : "";
  if (pattern.empty()) return CString();
  const std::tm parts = LocalTime(m_time);
  // strftime gives 0 both when the text does not fit and when it is empty;
  // a larger buffer tells the two apart.
  for (std::size_t size = 128; size <= 64 * 1024; size *= 2) {
    std::string text(size, '\0');
    const std::size_t length = std::strftime(text.data(), size, pattern.c_str(), &parts);
    if (length > 0) return CString(text.substr(0, length));
  }
  return CString();
}

int CTime::GetYear() const { return LocalTime(m_time).tm_year + 1900; }
int CTime::GetMonth() const { return LocalTime(m_time).tm_mon + 1; }
int CTime::GetDay() const { return LocalTime(m_time).tm_mday; }

#pragma once
// MFC's CTime: a point in local time.
#include <ctime>

#include "win/CString.h"

class CTime {
 public:
  CTime() = default;
  explicit CTime(std::time_t t) : m_time(t) {}
  // The current local time; see winlayer::SetClockForTesting.
  static CTime GetCurrentTime();
  // strftime formatting of the local time.
  CString Format(const char* format) const;
  std::time_t GetTime() const { return m_time; }
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;

 private:
  std::time_t m_time = 0;
};

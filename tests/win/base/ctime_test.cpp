/*
 * CTime is checked with a fixed clock and a fixed time zone, both of which are state of the whole
 * process. The fixture saves TZ, sets it to UTC and afterwards restores both, so that other tests
 * see the real clock and their own zone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "win/CTime.h"
#include "win/Testing.h"

namespace {

constexpr std::time_t kApril27th2004Noon = 1083067200;  // 2004-04-27 12:00 UTC

class Clock : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    m_hadTz = tz != nullptr;
    if (tz) m_tz = tz;
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
  }
  void TearDown() override {
    winlayer::SetClockForTesting(0);
    if (m_hadTz) ::setenv("TZ", m_tz.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }

 private:
  // Keeps an unset TZ apart from an empty one, since the two need different calls to restore.
  bool m_hadTz = false;
  std::string m_tz;
};

TEST_F(Clock, TheTestClockFixesTheCurrentTime) {
  winlayer::SetClockForTesting(kApril27th2004Noon);
  const CTime now = CTime::GetCurrentTime();
  EXPECT_EQ(now.GetTime(), kApril27th2004Noon);
  EXPECT_EQ(now.GetYear(), 2004);
  EXPECT_EQ(now.GetMonth(), 4);
  EXPECT_EQ(now.GetDay(), 27);

  winlayer::SetClockForTesting(0);
  // With the test clock off, the time read must lie between two readings of the real clock.
  const std::time_t before = std::time(nullptr);
  const std::time_t real = CTime::GetCurrentTime().GetTime();
  EXPECT_GE(real, before);
  EXPECT_LE(real, std::time(nullptr));
}

TEST_F(Clock, FormatsTheLocalTimeAsStrftime) {
  const CTime time(kApril27th2004Noon);
  EXPECT_EQ(time.Format("%y-") + time.Format("%m-%d"), "04-04-27");
  EXPECT_EQ(time.Format("%H:%M"), "12:00");
  EXPECT_EQ(time.Format(""), "");
  // strftime returns 0 both for an empty result and for a buffer too small, so Format must handle
  // the empty format above and this long one differently.
  EXPECT_EQ(time.Format(std::string(300, 'x').c_str()).GetLength(), 300);

  ::setenv("TZ", "XST-13", 1);  // 13 hours east: already the next day
  ::tzset();
  // In a POSIX TZ the sign is reversed, so -13 adds 13 hours: 12:00 on the 27th becomes 25:00,
  // which is 01:00 on the 28th.
  EXPECT_EQ(time.Format("%y-%m-%d %H"), "04-04-28 01");
}

}  // namespace

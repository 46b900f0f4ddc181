#pragma once
// Starts the misbehaving host of fake_host.cpp in one of its modes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "toolkit/ProToolkit.h"

inline int g_terminations = 0;
inline int g_lastReason = -1;

inline int CountTermination(int reason) {
  ++g_terminations;
  g_lastReason = reason;
  return 0;
}

class FakeHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_terminations = 0;
    g_lastReason = -1;
    setenv("WAIT_FRPROE", "5", 1);
    ToolkitSetTerminationHandler(CountTermination);
  }

  static ProError StartFake(const char* mode) {
    setenv("FAKE_HOST_MODE", mode, 1);
    return ToolkitStartHost(FAKE_HOST_PATH, nullptr);
  }

  // Serves events until the session has ended, at most `calls` times.
  static int LoopUntilEnded(int calls) {
    int n = 0;
    while (g_terminations == 0 && n < calls) {
      ToolkitProcessEvents();
      ++n;
    }
    return n;
  }
};

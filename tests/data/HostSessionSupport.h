#pragma once
// Runs the code under test inside picks of the QUORVEL button in a session
// of the stand-in host: the test writes the model files and the session
// script, and reads the host's record of what it was asked afterwards.
#include <stdlib.h>

#include <chrono>
#include <functional>
#include <sstream>

#include "DataTestSupport.h"
#include "toolkit/ProToolkit.h"

namespace hostsession {

inline std::function<void()>& PickAction() {
  static std::function<void()> action;
  return action;
}

inline bool& SessionEnded() {
  static bool ended = false;
  return ended;
}

inline int OnPick(ProAppData, int) {
  if (PickAction()) PickAction()();
  return 0;
}

inline int OnEnd(int) {
  SessionEnded() = true;
  return 0;
}

}  // namespace hostsession

class HostSessionTest : public DataFileTest {
 protected:
  void SetUp() override {
#ifndef QUORVEL_HOST_DIR
    GTEST_SKIP() << "the host program proe2001 is not built";
#else
    DataFileTest::SetUp();
    const char* path = std::getenv("PATH");
    setenv("PATH", (std::string(QUORVEL_HOST_DIR) + ":" + (path ? path : "")).c_str(), 1);
    setenv("PROE_SESSION", Path("session").c_str(), 1);
    setenv("PROE_RECORD", Path("record").c_str(), 1);
#endif
  }

  void TearDown() override {
    hostsession::PickAction() = nullptr;
    unsetenv("PROE_SESSION");
    unsetenv("PROE_RECORD");
    DataFileTest::TearDown();
  }

  // Plays the script; every pick of QUORVEL runs the action inside it.
  void RunSession(const std::string& script, std::function<void()> action) {
    Write("session", script);
    hostsession::PickAction() = std::move(action);
    hostsession::SessionEnded() = false;
    ASSERT_EQ(ToolkitStartHost("proe2001", nullptr), PRO_TK_NO_ERROR);
    for (const char* menu : {"part", "assembly", "drawing"}) {
      int id = 0;
      ProMenuFileRegister(menu, (std::string(menu) + ".mnu").c_str(), &id);
      ProMenuAuxfileRegister(menu, (std::string(menu) + ".aux").c_str(), &id);
      ProMenubuttonActionSet(menu, "QUORVEL", hostsession::OnPick, nullptr, 0);
    }
    ToolkitSetTerminationHandler(hostsession::OnEnd);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!hostsession::SessionEnded()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the session did not end";
      ToolkitProcessEvents();
    }
  }

  // The host's record lines that begin with the request's name.
  std::vector<std::string> Requests(const std::string& name) const {
    std::ifstream in(dir_ / "record");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind(name + " ", 0) == 0 || line == name) lines.push_back(line);
    }
    return lines;
  }
};

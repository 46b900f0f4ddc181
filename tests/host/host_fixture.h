#pragma once
// Runs proe2001 with a session script while the test process plays the
// program: it registers the menus as the program does, gives each button an
// action, and serves the host until the session ends. The host's standard
// output and error go to files of the test's folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "TempDir.h"
#include "TestFiles.h"
#include "toolkit/ProToolkit.h"

inline int g_hostEnded = 0;
inline int g_endReason = -1;
inline std::function<int(const char* menu)> g_action;

inline int OnEnd(int reason) {
  g_hostEnded = 1;
  g_endReason = reason;
  return 0;
}

inline int RunAction(ProAppData data, int) { return g_action ? g_action(static_cast<const char*>(data)) : 0; }

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("PROE_RECORD", (dir_ / "record.txt").c_str(), 1);
    setenv("WAIT_FRPROE", "10", 1);
    unsetenv("PROTK_TEXT_DIR");
    g_hostEnded = 0;
    g_endReason = -1;
    g_action = nullptr;
    ToolkitSetTerminationHandler(OnEnd);
  }

  std::filesystem::path Path(const std::string& name) const { return dir_ / name; }
  void Write(const std::string& name, const std::string& text) const { WriteText(Path(name), text); }

  // Starts the host on `script` with its output captured; the status of the
  // start.
  ProError Start(const std::string& script, const char* textDir = nullptr) {
    Write("session.txt", script);
    setenv("PROE_SESSION", Path("session.txt").c_str(), 1);
    return StartCaptured(textDir);
  }

  // Starts the host as it is set up, with its output and the toolkit's
  // messages captured.
  ProError StartCaptured(const char* textDir = nullptr) {
    fflush(stdout);
    fflush(stderr);
    int savedOut = dup(1), savedErr = dup(2);
    std::FILE* out = std::fopen(Path("stdout.txt").c_str(), "w");
    std::FILE* err = std::fopen(Path("stderr.txt").c_str(), "w");
    dup2(fileno(out), 1);
    dup2(fileno(err), 2);
    // The host runs in the test's folder, so model files are named plainly.
    std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    ProError status = ToolkitStartHost(PROE2001_PATH, textDir);
    std::filesystem::current_path(cwd);
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    close(savedOut);
    close(savedErr);
    std::fclose(out);
    std::fclose(err);
    return status;
  }

  // Registers the menus and buttons as the program does.
  static void RegisterMenus() {
    static const char* const menus[] = {"part", "assembly", "drawing"};
    for (const char* menu : menus) {
      int id = 0;
      ProMenuFileRegister(menu, (std::string(menu) + ".mnu").c_str(), &id);
      ProMenuAuxfileRegister(menu, (std::string(menu) + ".aux").c_str(), &id);
      ProMenubuttonActionSet(menu, "QUORVEL", RunAction, const_cast<char*>(menu), 0);
    }
  }

  static void Serve() {
    for (int i = 0; i < 500 && !g_hostEnded; ++i) ToolkitProcessEvents();
  }

  // A whole session with the program's menus; the action, when given, runs
  // at every pick.
  void RunSession(const std::string& script, std::function<int(const char*)> action = nullptr) {
    ASSERT_EQ(Start(script), PRO_TK_NO_ERROR) << Stderr();
    g_action = std::move(action);
    RegisterMenus();
    Serve();
    ASSERT_TRUE(g_hostEnded) << "the session did not end";
  }

  std::string Stdout() const { return ReadText(Path("stdout.txt")); }
  std::string Stderr() const { return ReadText(Path("stderr.txt")); }
  std::string Record() const { return ReadText(Path("record.txt")); }

  TempDir m_temp{"host_test"};
  const std::filesystem::path dir_ = m_temp.folder();
};

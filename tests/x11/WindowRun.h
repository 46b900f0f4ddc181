#pragma once
// A run of the real program on a copy of the bundled demo, in a scratch
// folder: the part holds one more string parameter that no par table
// names, so that a model-only row is shown. The same steps can be run by
// the scripted driver (UI_SCRIPT) or by a person at the window driver.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ProcessRun.h"
#include "TempDir.h"
#include "TestFiles.h"

class DemoCopy {
 public:
  DemoCopy() {
#ifdef QUORVEL_DEMO_DIR
    const std::filesystem::path demo = QUORVEL_DEMO_DIR;
    for (const char* name : {"Quorvel.ini", "bracket.prt", "tables", "ZELM_Team"})
      std::filesystem::copy(demo / name, m_dir / name, std::filesystem::copy_options::recursive);
#endif
    std::ofstream(m_dir / "bracket.prt", std::ios::app) << "string VENDOR Acme\n";
    WriteText(m_dir / "session.txt", "open bracket.prt\npick part QUORVEL\nend\n");
  }
  DemoCopy(const DemoCopy&) = delete;
  DemoCopy& operator=(const DemoCopy&) = delete;

  const std::filesystem::path& dir() const { return m_dir; }
  std::string Model() const { return ReadText(m_dir / "bracket.prt"); }

  // The program's start: with a UI script, or with the display named.
  ProgramStart Start(const std::string& script, const std::string& display) {
    Environment env = {
        {"PATH", std::string(HOST_DIR_OR_EMPTY) + ":/usr/bin:/bin"},
        {"QUORVEL_INI", m_dir.string()},
        {"PROE_SESSION", (m_dir / "session.txt").string()},
        {"PROE_RECORD", (m_dir / "record.txt").string()},
        {"WAIT_FRPROE", "10"},
        {"UI_SCRIPT", std::nullopt},
        {"QUORVEL_UI", std::nullopt},
    };
    if (!script.empty()) {
      WriteText(m_dir / "ui.txt", script);
      env["UI_SCRIPT"] = (m_dir / "ui.txt").string();
    }
    if (!display.empty()) env["DISPLAY"] = display;
    return ProgramStart{.program = QUORVEL_PATH_OR_EMPTY, .dir = m_dir, .env = env, .limitSeconds = 60};
  }

 private:
#ifdef QUORVEL_PATH
  static constexpr const char* QUORVEL_PATH_OR_EMPTY = QUORVEL_PATH;
  static constexpr const char* HOST_DIR_OR_EMPTY = HOST_DIR;
#else
  static constexpr const char* QUORVEL_PATH_OR_EMPTY = "";
  static constexpr const char* HOST_DIR_OR_EMPTY = "";
#endif
  TempDir m_temp{"quorvel-x11"};
  const std::filesystem::path m_dir = m_temp.folder();
};

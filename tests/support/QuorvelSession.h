#pragma once
// Whole-program runs: the built quorvel, with the built proe2001 first on
// PATH, in a scratch folder that holds Quorvel.ini, the tables, the team
// directory and the model. The host plays a session that opens the model and
// picks QUORVEL; the window layer's scripted driver plays the user's steps
// (UI_SCRIPT), and the transcript is the program's standard output.
//
// A test writes the files it needs over the defaults (a one-row par table
// per kind, one choice list, one team name, a part with no parameter), then
// calls RunSteps with the user's steps.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ProcessRun.h"
#include "TempDir.h"
#include "TestFiles.h"

class QuorvelSessionTest : public ::testing::Test {
 protected:
  // The session of most runs: the part is current and QUORVEL picked once.
  static constexpr const char* kPickPart = "open model.prt\npick part QUORVEL\nend\n";

  void SetUp() override {
#ifndef QUORVEL_PATH
    GTEST_SKIP() << "quorvel and proe2001 are not built";
#else
    std::filesystem::create_directory(dir_ / "team");
    WriteIni();
    Write("part_par_table", "PART_NO 20 Y\n");
    Write("assy_par_table", "ASSY_NO 20 Y\n");
    Write("draw_par_table", "DRAW_NO 20 Y\n");
    Write("param_table", "*param*FINISH\nMATTE\nGLOSS\n");
    Write("zelm_table", "DESIGNER\n");
    Write("model.prt", "kind part\n");
    env_ = {
        {"PATH", std::string(HOST_DIR) + ":/usr/bin:/bin"},
        {"QUORVEL_INI", dir_.string()},
        {"PROE_SESSION", (dir_ / "session.txt").string()},
        {"PROE_RECORD", (dir_ / "record.txt").string()},
        {"UI_SCRIPT", (dir_ / "ui.txt").string()},
        {"WAIT_FRPROE", "10"},
    };
#endif
  }

  // Quorvel.ini: the tables in the scratch folder, the team directory
  // `team` under it.
  void WriteIni(const std::string& zelmFolder = "team") {
    const std::string d = dir_.string() + "/";
    Write("Quorvel.ini", "Users " + d + "\nZelm_t " + zelmFolder + "\npart_param " + d + "part_par_table\nassy_param " +
                             d + "assy_par_table\ndraw_param " + d + "draw_par_table\nzelm_table " + d +
                             "zelm_table\nparam_Table " + d + "param_table\nMat_files " + d + "materials\n");
  }

  void Write(const std::string& name, const std::string& bytes) { WriteText(dir_ / name, bytes); }
  std::string Read(const std::string& name) const { return ReadText(dir_ / name); }
  void WriteZelm(const std::string& name, const std::string& bytes) { Write("team/" + name, bytes); }

  RunResult RunSteps(const std::string& steps, const std::string& session = kPickPart) {
    Write("ui.txt", steps);
    Write("session.txt", session);
    return RunProgram({.program = QUORVEL_PATH_OR_EMPTY, .dir = dir_, .env = env_});
  }

  TempDir m_temp{"quorvel-run"};
  const std::filesystem::path dir_ = m_temp.folder();
  Environment env_;

 private:
#ifdef QUORVEL_PATH
  static constexpr const char* QUORVEL_PATH_OR_EMPTY = QUORVEL_PATH;
#else
  static constexpr const char* QUORVEL_PATH_OR_EMPTY = "";
#endif
};

// The lines of a transcript.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines of the transcript that begin with the prefix, in order.
inline std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& line : Lines(text)) {
    if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(line);
  }
  return found;
}

// The first line that contains the text, or the empty text.
inline std::string LineWith(const std::string& text, const std::string& part) {
  for (const std::string& line : Lines(text)) {
    if (line.find(part) != std::string::npos) return line;
  }
  return std::string();
}

// The n-th dump (from 0): its window line and every indented line after it.
inline std::string DumpBlock(const std::string& text, int n = 0) {
  std::string block;
  int seen = -1;
  for (const std::string& line : Lines(text)) {
    if (line.compare(0, 7, "window ") == 0) {
      if (++seen > n) break;
      if (seen == n) block += line + "\n";
    } else if (seen == n && !line.empty() && line[0] == ' ') {
      block += line + "\n";
    } else if (seen == n) {
      break;
    }
  }
  return block;
}

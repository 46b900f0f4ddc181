#pragma once
// A fresh ZELM team directory per test, named to the system in its Windows
// form ("\tmp\quorvel-zelm-XXXXXX"), and a recorder for message boxes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "MessageBoxRecorder.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "data/Records.h"
#include "win/Crt.h"
#include "win/Windows.h"

class TeamDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_pConfig = std::make_unique<ConfigPaths>();
    g_pConfig->teamDir = WindowsForm(m_hostDir);
    g_pZelmEntries.reset();
    g_nZelmEntries = 0;
  }

  void TearDown() override {
    g_pZelmEntries.reset();
    g_nZelmEntries = 0;
    g_pConfig.reset();
  }

  static std::string WindowsForm(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
  }

  const std::string& TeamDir() const { return g_pConfig->teamDir; }
  std::string InTeamDir(const std::string& name) const { return TeamDir() + "\\" + name; }
  std::filesystem::path HostPath(const std::string& name) const { return std::filesystem::path(m_hostDir) / name; }

  // Raw bytes, written and read in binary mode so that CR LF shows as is.
  void PutFile(const std::string& name, const std::string& bytes) const {
    crt::FILE* file = crt::fopen(InTeamDir(name).c_str(), "wb");
    ASSERT_NE(file, nullptr) << name;
    crt::fputs(bytes.c_str(), file);
    ASSERT_EQ(crt::fclose(file), 0);
  }

  std::string FileBytes(const std::string& name) const {
    crt::FILE* file = crt::fopen(InTeamDir(name).c_str(), "rb");
    if (!file) return "<missing>";
    std::string bytes;
    std::array<char, 4096> chunk{};
    while (crt::fgets(chunk.data(), static_cast<int>(chunk.size()), file)) bytes += chunk.data();
    crt::fclose(file);
    return bytes;
  }

  // The entries of the team directory as the host sees them, sorted.
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_hostDir)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // 日本.zelm and 中文.zelm: host names (UTF-8) of characters that the code
  // page lacks, so that both list as "??.zelm". They are written past the
  // layer, whose calls would take the names for code-page text.
  static constexpr const char* kJapaneseFile = "\xE6\x97\xA5\xE6\x9C\xAC.zelm";
  static constexpr const char* kChineseFile = "\xE4\xB8\xAD\xE6\x96\x87.zelm";
  void PutForeignNamedFiles() const {
    WriteText(HostPath(kJapaneseFile), "JA 1");
    WriteText(HostPath(kChineseFile), "ZH 2");
  }
  void ExpectForeignNamedFilesUntouched() const {
    EXPECT_EQ(ReadText(HostPath(kJapaneseFile)), "JA 1");
    EXPECT_EQ(ReadText(HostPath(kChineseFile)), "ZH 2");
  }

  void ExpectOneError(const std::string& text) {
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, text);
    EXPECT_EQ(m_boxes[0].caption, "QUORVEL");
    EXPECT_EQ(m_boxes[0].type, MB_ICONERROR | MB_OK);
    EXPECT_EQ(m_boxes[0].owner, nullptr);
  }

  TempDir m_temp{"quorvel-zelm"};
  const std::string m_hostDir = m_temp.path();
  MessageBoxRecorder m_recorder;
  std::vector<ShownBox>& m_boxes = m_recorder.boxes;
};

#pragma once
// A fresh folder for one test, removed with all it holds afterwards.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestFiles.h"

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "winbase-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    m_path = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return m_path; }
  // The host path of a name relative to the folder ("team/b.zelm").
  std::string Host(const std::string& relative) const { return m_path + "/" + relative; }
  // The same name as the system writes it, with backslashes.
  std::string Win(std::string relative) const {
    for (char& ch : relative)
      if (ch == '/') ch = '\\';
    return m_path + "\\" + relative;
  }

  void Write(const std::string& relative, const std::string& bytes) const { WriteText(Host(relative), bytes); }
  std::string Read(const std::string& relative) const { return ReadText(Host(relative)); }
  bool Exists(const std::string& relative) const {
    struct stat info;
    return ::lstat(Host(relative).c_str(), &info) == 0;
  }
  void MakeDir(const std::string& relative) const { std::filesystem::create_directories(Host(relative)); }
  void MakeReadOnly(const std::string& relative) const { ::chmod(Host(relative).c_str(), 0444); }

 private:
  std::string m_path;
};

#pragma once
// A fresh folder for one test in the system's temporary folder, named
// PREFIX-XXXXXX, and removed with all it holds when the test is done. A
// test or a fixture holds one as a member; a folder that cannot be made
// fails the test at its start.
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "TestFiles.h"

class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "quorvel") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    m_folder = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& folder() const { return m_folder; }
  std::string path() const { return m_folder.string(); }
  // The host path of a name relative to the folder ("team/b.zelm").
  std::string Host(const std::string& relative) const { return path() + "/" + relative; }
  // The same name as the system writes it, with backslashes.
  std::string Win(std::string relative) const {
    for (char& ch : relative)
      if (ch == '/') ch = '\\';
    return path() + "\\" + relative;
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
  std::filesystem::path m_folder;
};

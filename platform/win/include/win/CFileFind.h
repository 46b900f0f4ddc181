#pragma once
// MFC's CFileFind over a pattern such as "dir\*.*": "." and ".." first, then
// the entries in the order NTFS keeps a folder (by the names' UTF-16 code
// units after upper-casing), as FindFirstFile gives them on Windows.
#include <memory>
#include <string>
#include <vector>

#include "win/CString.h"

class CFileFind {
 public:
  CFileFind();
  ~CFileFind();
  CFileFind(const CFileFind&) = delete;
  CFileFind& operator=(const CFileFind&) = delete;

  // TRUE when the pattern matches anything; the first entry is reached by
  // the first FindNextFile.
  BOOL FindFile(LPCTSTR pattern = "*.*", DWORD flags = 0);
  // Steps to the next entry; FALSE when the entry reached is the last one.
  BOOL FindNextFile();
  CString GetFileName() const;
  CString GetFilePath() const;
  BOOL IsDirectory() const;
  BOOL IsDots() const;
  void Close();

 private:
  struct Entry {
    std::string name;
    bool directory;
  };
  std::string m_folder;
  std::vector<Entry> m_entries;
  int m_next = 0;  // index of the entry the next FindNextFile reaches
  bool m_found = false;
};

#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <string_view>

#include "HostFiles.h"
#include "win/CFileFind.h"
#include "win/Testing.h"

namespace {

using winlayer::detail::FoldCase;

bool SameChar(char a, char b) {
  return FoldCase(static_cast<unsigned char>(a)) == FoldCase(static_cast<unsigned char>(b));
}

// Windows wildcards without regard to case: '*' any run, '?' one character.
// "*.*" matches every name, names without a dot too.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
  if (pattern == "*.*") pattern = "*";
  std::size_t n = 0, p = 0;
  std::size_t starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || SameChar(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool IsDirectoryEntry(const std::string& folder, const dirent& entry) {
  if (entry.d_type == DT_DIR) return true;
  if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return false;
  struct stat info;
  const std::string path = folder + "/" + entry.d_name;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

CFileFind::CFileFind() = default;
CFileFind::~CFileFind() = default;

BOOL CFileFind::FindFile(LPCTSTR pattern, DWORD /*flags*/) {
  Close();
  const std::string_view whole = pattern ? pattern : "*.*";
  const auto cut = whole.find_last_of("\\/");
  m_folder = cut == std::string_view::npos ? "" : std::string(whole.substr(0, cut + 1));
  const std::string_view namePattern = whole.substr(m_folder.size());
  const std::string host = m_folder.empty() ? "." : winlayer::ResolvePath(m_folder.c_str());
  if (host.empty() || namePattern.empty()) return FALSE;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(host.c_str()), ::closedir);
  if (!dir) return FALSE;
  // Windows gives "." and ".." before the folder's own entries.
  for (const char* dots : {".", ".."})
    if (MatchesPattern(dots, namePattern)) m_entries.push_back({dots, true});
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view hostName = entry->d_name;
    if (hostName == "." || hostName == "..") continue;
    // No Windows file can hold a backslash, and such a name would read as a
    // path leading out of its folder.
    if (hostName.find('\\') != std::string_view::npos) continue;
    std::string name = winlayer::detail::NarrowName(hostName);
    if (!MatchesPattern(name, namePattern)) continue;
    m_entries.push_back({std::move(name), IsDirectoryEntry(host, *entry)});
  }
  m_found = !m_entries.empty();
  return m_found;
}

BOOL CFileFind::FindNextFile() {
  if (!m_found || m_next >= static_cast<int>(m_entries.size())) return FALSE;
  ++m_next;
  return m_next < static_cast<int>(m_entries.size());
}

// The entry reached is the one before m_next; none before the first step.
CString CFileFind::GetFileName() const {
  return m_next > 0 ? CString(m_entries[static_cast<std::size_t>(m_next - 1)].name) : CString();
}

CString CFileFind::GetFilePath() const {
  return m_next > 0 ? CString(m_folder) + GetFileName() : CString();
}

BOOL CFileFind::IsDirectory() const {
  return m_next > 0 && m_entries[static_cast<std::size_t>(m_next - 1)].directory;
}

BOOL CFileFind::IsDots() const {
  const CString name = GetFileName();
  return IsDirectory() && (name == "." || name == "..");
}

void CFileFind::Close() {
  m_folder.clear();
  m_entries.clear();
  m_next = 0;
  m_found = false;
}

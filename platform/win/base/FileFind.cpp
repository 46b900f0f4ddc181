#include <dirent.h>
#include <locale.h>
#include <sys/stat.h>
#include <wctype.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "HostFiles.h"
#include "codepage/Cp1252.h"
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

// A code point upper-cased as NTFS's table does it, by the simple
// mapping of Unicode; the C library's UTF-8 locale holds that mapping.
char16_t UpperCase(char16_t unit) {
  if (unit < 0x80) return unit >= 'a' && unit <= 'z' ? static_cast<char16_t>(unit - 0x20) : unit;
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  if (!utf8) return unit;
  const wint_t upper = towupper_l(unit, utf8);
  return upper <= 0xFFFF ? static_cast<char16_t>(upper) : unit;
}

// NTFS keeps a folder's names in order of their UTF-16 code units after
// upper-casing, and lists them so. A host name is taken as UTF-8; a byte
// that starts no valid sequence stands for itself.
std::u16string NtfsKey(std::string_view host) {
  std::u16string key;
  for (std::size_t pos = 0; pos < host.size();) {
    const std::size_t at = pos;
    const long cp = cp1252::DecodeUtf8(host, pos);
    if (cp < 0) {
      key += static_cast<char16_t>(static_cast<unsigned char>(host[at]));
    } else if (cp > 0xFFFF) {
      key += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      key += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      key += UpperCase(static_cast<char16_t>(cp));
    }
  }
  return key;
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
  struct Found {
    std::u16string key;
    std::string hostName;
    Entry entry;
  };
  std::vector<Found> found;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view hostName = entry->d_name;
    if (hostName == "." || hostName == "..") continue;
    // No Windows file can hold a backslash, and such a name would read as a
    // path leading out of its folder.
    if (hostName.find('\\') != std::string_view::npos) continue;
    std::string name = winlayer::detail::NarrowName(hostName);
    if (!MatchesPattern(name, namePattern)) continue;
    found.push_back({NtfsKey(hostName), std::string(hostName), {std::move(name), IsDirectoryEntry(host, *entry)}});
  }
  // Names that only a case-sensitive host tells apart keep one order too.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return a.key != b.key ? a.key < b.key : a.hostName < b.hostName;
  });
  for (Found& f : found) m_entries.push_back(std::move(f.entry));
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

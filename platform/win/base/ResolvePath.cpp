#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "HostFiles.h"
#include "win/Testing.h"

namespace winlayer {
namespace {

bool IsSeparator(char ch) { return ch == '\\' || ch == '/'; }

// Drive letters ("C:\data") and UNC names ("\\server\share") name places
// that this host does not have; such a path names no file at all.
bool IsUnsupported(std::string_view path) {
  const bool drive = path.size() >= 2 && path[1] == ':' &&
                     ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  const bool unc = path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
  return drive || unc;
}

// "?" and "*" are wildcards, which no Windows file name can hold: outside a
// search pattern a path with one names no file, and must not be taken for
// a host name that only shows "?" in the code page.
bool HasWildcard(std::string_view path) { return path.find_first_of("?*") != std::string_view::npos; }

std::vector<std::string_view> SplitComponents(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i < path.size() && !IsSeparator(path[i])) continue;
    // Windows reads "a\\b" as "a\b": empty components vanish.
    if (i > start) parts.push_back(path.substr(start, i - start));
    start = i + 1;
  }
  return parts;
}

bool Exists(const std::string& hostPath) {
  struct stat info;
  return ::lstat(hostPath.c_str(), &info) == 0;
}

// The first entry of the folder whose name equals `narrow` without regard
// to case, in directory order; empty when there is none.
std::string FindNoCase(const std::string& folder, std::string_view narrow) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()), ::closedir);
  if (!dir) return {};
  while (const dirent* entry = ::readdir(dir.get())) {
    if (detail::SameNameNoCase(detail::NarrowName(entry->d_name), narrow)) return entry->d_name;
  }
  return {};
}

}  // namespace

std::string ResolvePath(const char* windowsPath) {
  const std::string_view path = windowsPath ? windowsPath : "";
  if (path.empty() || IsUnsupported(path) || HasWildcard(path)) return {};
  std::string host = IsSeparator(path.front()) ? "/" : "";
  // Once a component is missing, nothing below it exists either: the rest
  // keeps the letter case given, which is how a new file gets its name.
  bool resolving = true;
  for (std::string_view part : SplitComponents(path)) {
    if (!host.empty() && host.back() != '/') host += '/';
    std::string name = detail::HostName(part);
    if (resolving && !Exists(host + name)) {
      std::string match = FindNoCase(host, part);
      if (match.empty()) resolving = false;
      else name = std::move(match);
    }
    host += name;
  }
  if (IsSeparator(path.back()) && host.back() != '/') host += '/';
  return host;
}

namespace detail {

DWORD UnresolvedError(const char* windowsPath) {
  return windowsPath && HasWildcard(windowsPath) ? ERROR_INVALID_NAME : ERROR_PATH_NOT_FOUND;
}

}  // namespace detail
}  // namespace winlayer

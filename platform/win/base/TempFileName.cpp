// GetTempFileNameA: "<dir>\<prefix><hex>.tmp", created empty when the
// caller leaves the number to the call.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "HostFiles.h"
#include "win/Testing.h"
#include "win/Windows.h"

namespace {

// Windows refuses a folder longer than this, which keeps the whole name
// within MAX_PATH.
constexpr std::size_t kMaxFolder = MAX_PATH - 14;

std::string TempName(LPCSTR prefix, UINT unique) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "%X", unique & 0xFFFFu);
  return std::string(prefix ? prefix : "").substr(0, 3) + hex + ".tmp";
}

std::string JoinFolder(const std::string& folder, char separator) {
  if (folder.empty() || folder.back() == '\\' || folder.back() == '/') return folder;
  return folder + separator;
}

UINT Fail(DWORD error) {
  winlayer::detail::SetLastError(error);
  return 0;
}

// Windows starts from the tick count and counts up until a name is free.
UINT FirstCandidate() {
  static UINT next = static_cast<UINT>(std::time(nullptr) ^ ::getpid());
  next = (next + 1) & 0xFFFFu;
  return next == 0 ? 1 : next;
}

}  // namespace

UINT GetTempFileNameA(LPCSTR dir, LPCSTR prefix, UINT unique, LPSTR out) {
  if (!dir || !out) return Fail(ERROR_INVALID_PARAMETER);
  const std::string folder = dir;
  if (folder.size() > kMaxFolder) return Fail(ERROR_BUFFER_OVERFLOW);
  const std::string hostFolder = winlayer::ResolvePath(folder.empty() ? "." : folder.c_str());
  struct stat info;
  if (hostFolder.empty()) return Fail(winlayer::detail::UnresolvedError(folder.c_str()));
  if (::stat(hostFolder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return Fail(ERROR_PATH_NOT_FOUND);
  if (unique != 0) {
    // With a number given, Windows only forms the name.
    const std::string name = JoinFolder(folder, '\\') + TempName(prefix, unique);
    std::memcpy(out, name.c_str(), name.size() + 1);
    winlayer::detail::SetLastError(ERROR_SUCCESS);
    return unique & 0xFFFFu;
  }
  UINT number = FirstCandidate();
  for (UINT tries = 0; tries < 0xFFFFu; ++tries, number = number % 0xFFFFu + 1) {
    const std::string path = JoinFolder(folder, '\\') + TempName(prefix, number);
    // The resolved name is taken when any letter case of it exists.
    const std::string host = winlayer::ResolvePath(path.c_str());
    if (::lstat(host.c_str(), &info) == 0) continue;
    const int fd = ::open(host.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return Fail(winlayer::detail::ErrorFromErrno(errno, host));
    ::close(fd);
    std::memcpy(out, path.c_str(), path.size() + 1);
    winlayer::detail::SetLastError(ERROR_SUCCESS);
    return number;
  }
  return Fail(ERROR_ALREADY_EXISTS);
}

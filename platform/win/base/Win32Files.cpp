// DeleteFileA, MoveFileExA, GetFileAttributesA, SetFileAttributesA and the
// last error, over host paths resolved as Windows resolves names.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "HostFiles.h"
#include "win/Testing.h"
#include "win/Windows.h"

namespace winlayer::detail {
namespace {

DWORD g_lastError = ERROR_SUCCESS;

std::string ParentOf(const std::string& hostPath) {
  const auto slash = hostPath.find_last_of('/', hostPath.size() > 1 ? hostPath.size() - 2 : 0);
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : hostPath.substr(0, slash);
}

}  // namespace

DWORD ErrorFromErrno(int error, const std::string& hostPath) {
  switch (error) {
    case 0: return ERROR_SUCCESS;
    case ENOENT: {
      struct stat info;
      const bool folderThere = ::stat(ParentOf(hostPath).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
      return folderThere ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
    }
    case ENOTDIR:
    case ENAMETOOLONG: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ENOTEMPTY: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    case ENOSPC: return ERROR_DISK_FULL;
    default: return ERROR_GEN_FAILURE;
  }
}

void SetLastError(DWORD error) { g_lastError = error; }

}  // namespace winlayer::detail

namespace {

using winlayer::detail::SetLastError;

BOOL Fail(DWORD error) {
  SetLastError(error);
  return FALSE;
}

BOOL FailFromErrno(const std::string& hostPath) {
  return Fail(winlayer::detail::ErrorFromErrno(errno, hostPath));
}

BOOL Succeed() {
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

// The host path of a Windows path, or empty after setting the error of a
// path that names no file here.
std::string HostPathOrFail(LPCSTR path) {
  std::string host = winlayer::ResolvePath(path);
  if (host.empty()) SetLastError(winlayer::detail::UnresolvedError(path));
  return host;
}

// The resolved host path with its last component in the letter case of the
// Windows path.
std::string AsWritten(const std::string& hostPath, LPCSTR windowsPath) {
  const std::string_view written = windowsPath;
  const auto cut = written.find_last_of("\\/");
  const std::string_view last = cut == std::string_view::npos ? written : written.substr(cut + 1);
  const auto slash = hostPath.find_last_of('/');
  if (last.empty() || slash == hostPath.size() - 1) return hostPath;
  const std::string folder = slash == std::string::npos ? "" : hostPath.substr(0, slash + 1);
  return folder + winlayer::detail::HostName(last);
}

}  // namespace

DWORD GetLastError() { return winlayer::detail::g_lastError; }

BOOL DeleteFileA(LPCSTR path) {
  const std::string host = HostPathOrFail(path);
  if (host.empty()) return FALSE;
  struct stat info;
  if (::lstat(host.c_str(), &info) != 0) return FailFromErrno(host);
  // DeleteFile removes files only; a read-only one must first lose the
  // attribute.
  if (S_ISDIR(info.st_mode) || winlayer::detail::IsReadOnly(info)) return Fail(ERROR_ACCESS_DENIED);
  if (::unlink(host.c_str()) != 0) return FailFromErrno(host);
  return Succeed();
}

BOOL MoveFileExA(LPCSTR from, LPCSTR to, DWORD flags) {
  if ((flags & ~MOVEFILE_REPLACE_EXISTING) != 0) {
    std::fprintf(stderr, "win: MoveFileExA: flags 0x%x are not supported\n", flags);
    std::abort();
  }
  const std::string source = HostPathOrFail(from);
  if (source.empty()) return FALSE;
  const std::string target = HostPathOrFail(to);
  if (target.empty()) return FALSE;
  struct stat info;
  if (::lstat(source.c_str(), &info) != 0) return FailFromErrno(source);
  // An existing target that differs from the source only in letter case
  // resolves to the source itself: that is a rename in place.
  if (target != source && ::lstat(target.c_str(), &info) == 0) {
    if ((flags & MOVEFILE_REPLACE_EXISTING) == 0) return Fail(ERROR_ALREADY_EXISTS);
    if (S_ISDIR(info.st_mode) || winlayer::detail::IsReadOnly(info)) return Fail(ERROR_ACCESS_DENIED);
  }
  // rename() replaces the target atomically, as MoveFileEx does on one volume.
  if (::rename(source.c_str(), target.c_str()) != 0) return FailFromErrno(target);
  // The moved file takes the name as written, also where it replaced a name
  // of other letter case; the second step never removes anything.
  const std::string given = AsWritten(target, to);
  if (given != target && ::rename(target.c_str(), given.c_str()) != 0) return FailFromErrno(given);
  return Succeed();
}

DWORD GetFileAttributesA(LPCSTR path) {
  const std::string host = HostPathOrFail(path);
  if (host.empty()) return INVALID_FILE_ATTRIBUTES;
  struct stat info;
  if (::stat(host.c_str(), &info) != 0) {
    SetLastError(winlayer::detail::ErrorFromErrno(errno, host));
    return INVALID_FILE_ATTRIBUTES;
  }
  SetLastError(ERROR_SUCCESS);
  // Windows ignores the read-only attribute of folders for writing, so a
  // folder never reports it here.
  if (S_ISDIR(info.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
  return winlayer::detail::IsReadOnly(info) ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL;
}

BOOL SetFileAttributesA(LPCSTR path, DWORD attributes) {
  const std::string host = HostPathOrFail(path);
  if (host.empty()) return FALSE;
  struct stat info;
  if (::stat(host.c_str(), &info) != 0) return FailFromErrno(host);
  if (S_ISDIR(info.st_mode)) return Succeed();
  mode_t mode = info.st_mode & 07777;
  if (attributes & FILE_ATTRIBUTE_READONLY) mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
  else mode |= S_IWUSR;
  if (::chmod(host.c_str(), mode) != 0) return FailFromErrno(host);
  return Succeed();
}

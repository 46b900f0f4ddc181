#pragma once
// What the file calls of this layer share behind their Win32 and C runtime
// names: host names, case folding, the read-only rule and the last error.
#include <sys/stat.h>

#include <string>
#include <string_view>

#include "win/Windows.h"

namespace winlayer::detail {

// Windows stores names in Unicode and the ANSI calls convert them; the host
// keeps them in UTF-8. A host name that has no code-page form of a character
// shows '?' there, as FindFirstFileA does.
std::string HostName(std::string_view narrow);
std::string NarrowName(std::string_view host);

// Letter case as the Windows file system folds it, for the code page.
unsigned char FoldCase(unsigned char ch);
bool SameNameNoCase(std::string_view a, std::string_view b);

// Windows knows one write permission, the read-only attribute; here it is
// the owner's write bit, checked by the layer itself so that it holds for
// root too.
inline bool IsReadOnly(const struct stat& info) { return (info.st_mode & S_IWUSR) == 0; }

// The Win32 error of a failed host call on a host path: ENOENT becomes
// ERROR_PATH_NOT_FOUND when the folder is missing too, as on Windows.
DWORD ErrorFromErrno(int error, const std::string& hostPath);
void SetLastError(DWORD error);

// Why ResolvePath gave no host path: ERROR_INVALID_NAME for a wildcard in
// the path, else ERROR_PATH_NOT_FOUND (a drive letter, a UNC name or no
// path at all).
DWORD UnresolvedError(const char* windowsPath);

// The Windows C runtime hands invalid arguments to its invalid-parameter
// handler, whose default ends the process; so does this layer.
[[noreturn]] void InvalidParameter(const char* call);

}  // namespace winlayer::detail

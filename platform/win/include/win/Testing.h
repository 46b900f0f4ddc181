#pragma once
// Hooks of the window layer for tests and drivers; the system's own code
// never includes this header.
#include <ctime>
#include <functional>
#include <string>

#include "win/Windows.h"

namespace winlayer {

// Who answers MessageBoxA: the UI driver installs itself; tests may install
// a recorder. Returns IDOK, IDCANCEL, IDYES or IDNO.
using MessageBoxHandler = std::function<int(HWND owner, LPCSTR text, LPCSTR caption, UINT type)>;
void SetMessageBoxHandler(MessageBoxHandler handler);

// Fixes the clock that CTime::GetCurrentTime reads; 0 restores the real one.
void SetClockForTesting(std::time_t now);

// The host path that a Windows path resolves to (backslashes to slashes,
// letter case of existing components matched as Windows would); empty for
// a path that names no file here: a drive letter, a UNC name, or a "?" or
// "*" anywhere in it.
std::string ResolvePath(const char* windowsPath);

// Makes the nth fgets from now on, over every text file of the layer, fail
// as an I/O error does (null, the stream's error state set, errno EIO);
// once only. 0 turns it off.
void FailTextReadForTesting(int nth);

}  // namespace winlayer

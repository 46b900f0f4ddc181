#pragma once
// Searching the ZELM team directory.
#include <functional>

#include "win/CString.h"

// Calls `visit` with the name of each entry that `pattern` (such as
// "dir\*.*") finds, files and folders alike but "." and "..", in directory
// order, until a call returns true. True when one did; a pattern that finds
// nothing gives false.
bool FindDirectoryEntry(const CString& pattern, const std::function<bool(const CString&)>& visit);

// True when the ZELM team directory holds an entry whose name, less its last
// five characters (the length of ".zelm"), equals `name` in any letter
// case. Every entry counts, whatever its extension and also a folder.
bool ZelmFileExists(const CString& name);

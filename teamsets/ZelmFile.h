#pragma once
// ZELM files: team parameter sets kept as "name value" lines in the ZELM
// team directory (ConfigPaths::teamDir), one file per set, "--NA--" standing
// for an empty value.
#include <string>

#include "data/Records.h"
#include "win/CString.h"

// The value written for an empty one; recognised in any letter case.
inline constexpr const char* kZelmEmptyValue = "--NA--";
inline constexpr const char* kZelmExtension = ".zelm";

// The ZELM team directory of the configuration read last. Using it before
// Quorvel.ini was read is a fault of the caller and ends the program.
const std::string& ZelmTeamDir();

// teamDir, one backslash, the file name (with its extension); the empty
// text, which names no file, when teamDir is empty.
CString ZelmFilePath(const CString& fileName);

// teamDir followed by "\*.*", whatever the length of teamDir; the empty
// text, which finds nothing, when teamDir is empty.
CString ZelmSearchPattern();

// Reads teamDir\fileName into the list that starts at `first` (the record
// the caller has already stored in g_pZelmEntries) and sets g_nZelmEntries.
// False after its message when the file cannot be opened, a line breaks
// the limits or a read fails part way; the rows stored before stay in the
// list.
bool ReadZelmFile(ZelmEntry& first, const CString& fileName);

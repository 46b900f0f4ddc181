#pragma once
// Writing a ZELM file from the rows of a ZELM panel, shared by the Modify
// and the Add panel.
#include <vector>

#include "win/CString.h"

struct ZelmRow {
  CString name;   // the row label's text, written as it is shown
  CString value;  // the edit box's text as typed
};

// The panels' failure messages; both %s take the same text.
inline constexpr const char* kZelmModifySaveFailureFormat =
    " ZELM_Team  directory should be under %s  \n To save the zelm file, ZELM_Team directory should be under %s  ";
inline constexpr const char* kZelmAddSaveFailureFormat =
    " ERROR! There is no  ZELM_Team  directory under %s  \n To save the zelm file, ZELM_Team directory should be under %s  ";

// The Modify panel's message names the drive of the team directory (its
// first two characters, all of it when shorter); the Add panel's names the
// whole team directory.
CString ZelmModifySaveFailure();
CString ZelmAddSaveFailure();

// Writes the rows to `path` (a ZELM file path, such as ZelmFilePath gives):
// "name value" per row, the value with its control characters but tab
// made blanks (a CR LF pair one blank), trimmed, and "--NA--" when nothing
// is left; a line end between rows and none after the last. The file is on
// the disk when the call returns. A file of that
// name, in any letter case, is replaced only once the new content is
// complete on disk. False after showing `failureMessage` when the file
// could not be written; an old file then stays as it was.
bool WriteZelmFile(const CString& path, const std::vector<ZelmRow>& rows, const CString& failureMessage);

#include "teamsets/ZelmWriter.h"

#include <array>
#include <memory>
#include <string>

#include "data/Messages.h"
#include "teamsets/ZelmFile.h"
#include "teamsets/ZelmFileExists.h"
#include "win/Crt.h"

namespace {

// Closes the file on every path; release() it to see what crt::fclose says.
struct CrtFileCloser {
  void operator()(crt::FILE* file) const { crt::fclose(file); }
};
using CrtFilePtr = std::unique_ptr<crt::FILE, CrtFileCloser>;

CString FormatFailure(const char* format, const std::string& place) {
  CString text;
  text.Format(format, place.c_str(), place.c_str());
  return text;
}

// Where a path splits into its folder and its file name.
struct PathParts {
  CString prefix;     // the folder with its closing separator; empty for a bare name
  CString folder;     // the folder as a directory argument
  CString fileName;
};

PathParts SplitPath(const CString& path) {
  const std::string& text = path.str();
  const std::size_t sep = text.find_last_of("\\/");
  if (sep == std::string::npos) return {CString(), CString("."), path};
  PathParts parts;
  parts.prefix = CString(text.substr(0, sep + 1));
  parts.folder = CString(sep == 0 ? text.substr(0, 1) : text.substr(0, sep));
  parts.fileName = CString(text.substr(sep + 1));
  return parts;
}

// The path to replace, spelt as the existing entry of that name in any
// letter case is spelt on disk: on Windows, writing team1.zelm where
// TEAM1.ZELM exists replaces the file and leaves its name TEAM1.ZELM.
CString TargetPath(const PathParts& parts) {
  CString found;
  FindDirectoryEntry(parts.prefix + "*.*", [&](const CString& entry) {
    if (entry == parts.fileName) {
      found = entry;
      return true;
    }
    if (found.IsEmpty() && entry.CompareNoCase(parts.fileName) == 0) found = entry;
    return false;
  });
  return parts.prefix + (found.IsEmpty() ? parts.fileName : found);
}

// A read-only file or a folder of that name is not replaced: Windows
// refuses to open either for writing.
bool MayReplace(const CString& target) {
  const DWORD attributes = GetFileAttributesA(target);
  if (attributes == INVALID_FILE_ATTRIBUTES) return true;
  return (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == 0;
}

// A value typed into a multi-line edit box may hold line breaks and other
// control characters. Each becomes a blank (a CR LF pair one blank), so
// that one row stays one line of the file and reads back whole: a line
// break would split the row, and Ctrl-Z would end the file for the text-mode
// reader, losing every row after it. Tabs are data and stay.
std::string WithoutControls(const std::string& typed) {
  std::string text;
  text.reserve(typed.size());
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const auto ch = static_cast<unsigned char>(typed[i]);
    if (ch == '\r' && i + 1 < typed.size() && typed[i + 1] == '\n') continue;
    text += ch < 0x20 && ch != '\t' ? ' ' : static_cast<char>(ch);
  }
  return text;
}

CString StoredValue(const CString& typed) {
  CString value(WithoutControls(typed.str()));
  value.Trim();
  return value.IsEmpty() ? CString(kZelmEmptyValue) : value;
}

bool WriteRows(crt::FILE* file, const std::vector<ZelmRow>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0 && crt::fputs("\n", file) < 0) return false;
    const CString value = StoredValue(rows[i].value);
    if (crt::fprintf(file, "%s %s", static_cast<LPCTSTR>(rows[i].name), static_cast<LPCTSTR>(value)) < 0) {
      return false;
    }
  }
  return true;
}

bool WriteNewFile(const char* path, const std::vector<ZelmRow>& rows) {
  CrtFilePtr file(crt::fopen(path, "w"));
  if (!file) return false;
  // The content is on the disk before the rename makes it the file, so a
  // crash leaves either the old file or the whole new one.
  const bool written = WriteRows(file.get(), rows) && crt::fflush(file.get()) == 0 &&
                       crt::_commit(crt::_fileno(file.get())) == 0;
  const bool closed = crt::fclose(file.release()) == 0;
  return written && closed;
}

// The rows go to a new file in the same folder, which then takes the
// target's place in one rename; until then the old file is untouched.
bool WriteAndReplace(const CString& folder, const CString& target, const std::vector<ZelmRow>& rows) {
  std::array<char, MAX_PATH> temp{};
  if (GetTempFileNameA(folder, "zlm", 0, temp.data()) == 0) return false;
  if (WriteNewFile(temp.data(), rows) && MoveFileExA(temp.data(), target, MOVEFILE_REPLACE_EXISTING)) return true;
  DeleteFileA(temp.data());
  return false;
}

}  // namespace

CString ZelmModifySaveFailure() { return FormatFailure(kZelmModifySaveFailureFormat, ZelmTeamDir().substr(0, 2)); }

CString ZelmAddSaveFailure() { return FormatFailure(kZelmAddSaveFailureFormat, ZelmTeamDir()); }

bool WriteZelmFile(const CString& path, const std::vector<ZelmRow>& rows, const CString& failureMessage) {
  // No team directory, no path: nothing is written anywhere else.
  if (path.IsEmpty()) {
    ShowError(failureMessage);
    return false;
  }
  const PathParts parts = SplitPath(path);
  const CString target = TargetPath(parts);
  if (MayReplace(target) && WriteAndReplace(parts.folder, target, rows)) return true;
  ShowError(failureMessage);
  return false;
}

#include "teamsets/ZelmFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "data/LineReader.h"
#include "data/Messages.h"
#include "data/Text.h"

namespace {

// A line is read 499 characters at a time, its line end counted; the rest
// of a longer line comes in as a line of its own.
constexpr int kChunkMax = 499;
// Paths are text objects: no length makes a path unusable.
constexpr std::size_t kAnyPathLength = std::numeric_limits<std::size_t>::max();

constexpr const char* kNotFoundMessage =
    "ERROR! This Zelm file is not found in the ZELM team directory specified inside Quorvel.ini file";
constexpr const char* kNotReadMessage =
    "ERROR! This Zelm file could not be read completely. It is left as it is.";
constexpr const char* kNameTooLongMessage =
    "One of the parameters name is exceeding the allowable character size limit, which is 32.";
constexpr const char* kValueTooLongMessage =
    "One of the parameters value is exceeding the allowable character size limit, which is 256.";

bool IsBlankLine(std::string_view line) { return std::all_of(line.begin(), line.end(), IsWhite); }

struct ZelmLine {
  std::string_view name;
  std::string_view value;
};

// The name is the first word; the value is everything after the name and
// the one blank or tab that separates them, blanks and tabs included.
ZelmLine SplitLine(std::string_view line) {
  std::size_t pos = 0;
  ZelmLine parts;
  parts.name = NextToken(line, pos);
  if (pos < line.size()) parts.value = line.substr(pos + 1);
  return parts;
}

bool ReadRows(LineReader& reader, ZelmEntry& first) {
  std::string chunk;
  RecordAppender<ZelmEntry> rows(first);
  while (reader.ReadChunk(chunk)) {
    if (IsBlankLine(chunk)) continue;
    // Only the line feed goes: blanks and tabs at either end are data.
    const std::string line = chunk.back() == '\n' ? StripLastChar(chunk) : chunk;
    const ZelmLine parts = SplitLine(line);
    if (parts.name.size() > static_cast<std::size_t>(kNameMax)) {
      ShowError(kNameTooLongMessage);
      return false;
    }
    if (parts.value.size() > static_cast<std::size_t>(kZelmValueMax)) {
      ShowError(kValueTooLongMessage);
      return false;
    }
    ZelmEntry& entry = rows.Add();
    entry.name = parts.name;
    entry.value = EqualsNoCase(parts.value, kZelmEmptyValue) ? std::string() : std::string(parts.value);
    ++g_nZelmEntries;
  }
  // The rows read before an I/O error are not the file: whoever saved them
  // would drop the rest.
  if (reader.ReadFailed()) {
    ShowError(kNotReadMessage);
    return false;
  }
  return true;
}

}  // namespace

const std::string& ZelmTeamDir() {
  if (!g_pConfig) {
    std::fputs("QUORVEL: the ZELM team directory was asked for before Quorvel.ini was read\n", stderr);
    std::abort();
  }
  return g_pConfig->teamDir;
}

// An empty team directory (Quorvel.ini without a Zelm_t line) is no
// folder: the paths would otherwise lead into the root of the drive.
CString ZelmFilePath(const CString& fileName) {
  const std::string& teamDir = ZelmTeamDir();
  return teamDir.empty() ? CString() : CString(teamDir) + "\\" + fileName;
}

CString ZelmSearchPattern() {
  const std::string& teamDir = ZelmTeamDir();
  return teamDir.empty() ? CString() : CString(teamDir) + "\\*.*";
}

bool ReadZelmFile(ZelmEntry& first, const CString& fileName) {
  g_nZelmEntries = 0;
  first.name.clear();
  first.value.clear();
  ReleaseRest(first.next);
  LineReader reader(ZelmFilePath(fileName).str(), kAnyPathLength, kChunkMax);
  if (!reader.IsOpen()) {
    ShowError(kNotFoundMessage);
    return false;
  }
  return ReadRows(reader, first);
}

#include "teamsets/ZelmFileExists.h"

#include "teamsets/ZelmFile.h"
#include "win/CFileFind.h"

namespace {

// A name of five characters or fewer leaves the empty text.
CString WithoutExtension(const CString& entryName) {
  const int length = entryName.GetLength() - 5;
  return length > 0 ? entryName.Left(length) : CString();
}

}  // namespace

bool FindDirectoryEntry(const CString& pattern, const std::function<bool(const CString&)>& visit) {
  CFileFind finder;
  BOOL more = finder.FindFile(pattern);
  while (more) {
    more = finder.FindNextFile();
    if (finder.IsDots()) continue;
    if (visit(finder.GetFileName())) return true;
  }
  return false;
}

// Each entry is compared as it is found, so neither the number of entries
// nor the length of their names is bounded.
bool ZelmFileExists(const CString& name) {
  return FindDirectoryEntry(ZelmSearchPattern(), [&name](const CString& entryName) {
    return WithoutExtension(entryName).CompareNoCase(name) == 0;
  });
}

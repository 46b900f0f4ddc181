/*
 * Fills two linked lists from the text files whose paths g_pConfig holds. Both readers open the
 * file, release the records behind the caller's first one, pass over blank lines and hand the rest
 * to a line helper; the first failure shows one message box and ends the read. In param_table a
 * line containing *param* opens a list and the lines after it become its values, so the order of
 * lines carries meaning, while a zelm_table line stands alone as one name.
 */
#include "data/ChoiceTables.h"

#include <string>

#include "data/LineReader.h"
#include "data/Messages.h"
#include "data/ParTable.h"
#include "win/CString.h"

namespace {

// Longer lines arrive in pieces: a value of 300 characters is stored as two values, of 255 and 45
// characters.
constexpr int kTableChunkMax = 255;
constexpr std::size_t kParamTableCut = 12;
constexpr std::size_t kZelmTableCut = 11;
constexpr char kMarker[] = "*param*";
// Must stay equal to the length of kMarker, since both the length check and the cutting of the
// name count with it.
constexpr std::size_t kMarkerLength = 7;

constexpr char kParamNotFoundFormat[] = "' param_table ' file is not found in the location  ' %s '.";
constexpr char kMarkerLengthText[] =
    "ERROR!: Some records, starting with *param*, inside 'param_table' file, are not in the correct "
    "format.";
constexpr char kMarkerFieldsText[] =
    "Error!: Some records, starting with *param*, inside 'param_table' file, are not in the correct "
    "format.";
constexpr char kTooManyValuesText[] = "ERROR!: A list inside 'param_table' file has more than 250 values.";
constexpr char kParamEmptyText[] =
    " The 'param_table' file doesn't contain any data.The application cannot accept an empty file.";

constexpr char kZelmNotFoundFormat[] = " ' zelm_table '  file is not found in the location ' %s  '  ";
constexpr char kZelmFieldCountText[] =
    " ERROR!: Some records inside 'zelm_table' file don't have the exact-match on the required "
    "number of fields (1).";
constexpr char kZelmInvalidText[] = " ERROR! 'zelm_table' File is invalid data entries.";
constexpr char kZelmEmptyText[] =
    "  ' zelm_table '    doesn't contain any data, The Application cannot proceed with Empty File";

// Returns a reference, so the fallback is static to outlive the call.
const std::string& ConfiguredPath(std::string ConfigPaths::*field) {
  static const std::string none;
  return g_pConfig ? (*g_pConfig).*field : none;
}

void ShowNotFound(const std::string& path, std::size_t cut, const char* format) {
  // Sets g_msgDir, which the format below reads, so this has to come first.
  SetMsgDir(path, cut);
  CString text;
  text.Format(format, static_cast<LPCTSTR>(g_msgDir));
  ShowError(text);
}

// The lists of param_table as they are read: the list opened last and the
// number of lists.
struct ChoiceListBuilder {
  explicit ChoiceListBuilder(ChoiceList& first) : lists(first) {}

  RecordAppender<ChoiceList> lists;
  int count = 0;

  // The marker stands at the start of the line, so the name is the line
  // from its eighth character on, whatever it holds.
  void Open(const std::string& line) {
    // The list begins at the caller's own first record, which may still hold values of an earlier
    // read; hence the clearing below.
    ChoiceList& open = lists.Add();
    open.name = line.size() > kMarkerLength ? line.substr(kMarkerLength) : std::string();
    open.values.clear();
    open.valueCount = 0;
    ++count;
  }

  // Values before the first marker belong to no list.
  bool AddValue(const std::string& line) {
    ChoiceList* open = lists.Last();
    if (!open) return true;
    // Tested before storing, so a full list stays at kMaxAllowedValues and the next value ends the
    // read.
    if (open->valueCount >= kMaxAllowedValues) return false;
    open->values.push_back(line);
    ++open->valueCount;
    return true;
  }
};

// False after the marker line's error message.
bool CheckMarkerLine(const std::string& trimmed) {
  const std::size_t length = trimmed.size();
  // With names of at most 32 characters the trimmed line may have 8 to 39: a bare marker has 7 and
  // is refused.
  if (length > kMarkerLength + kNameMax || length == kMarkerLength) {
    ShowError(kMarkerLengthText);
    return false;
  }
  if (!HasFieldCount(trimmed, 1)) {
    ShowError(kMarkerFieldsText);
    return false;
  }
  return true;
}

// One non-blank line of param_table; false after its error message.
bool ReadParamLine(const std::string& chunk, const std::string& trimmed, ChoiceListBuilder& lists) {
  // Only the line end goes; blanks around a value are stored with it.
  const std::string line = WithoutLineEnd(chunk);
  if (line.find(kMarker) == std::string::npos) {
    if (lists.AddValue(line)) return true;
    ShowError(kTooManyValuesText);
    return false;
  }
  if (!CheckMarkerLine(trimmed)) return false;
  lists.Open(line);
  return true;
}

// One non-blank line of zelm_table stored as the next name; false after its
// error message.
bool ReadZelmLine(const std::string& chunk, const std::string& trimmed, RecordAppender<ZelmEntry>& names,
                  int& count) {
  if (!HasFieldCount(trimmed, 1)) {
    ShowError(kZelmFieldCountText);
    return false;
  }
  std::size_t pos = 0;
  const std::string_view name = NextToken(chunk, pos);
  // Checked before Add, so a refused line leaves no record behind.
  if (name.size() > static_cast<std::size_t>(kNameMax)) {
    ShowError(kZelmInvalidText);
    return false;
  }
  ZelmEntry& entry = names.Add();
  // The token is a view into chunk, which the next read overwrites, so the record takes a copy.
  entry.name = std::string(name);
  entry.value.clear();
  ++count;
  return true;
}

}  // namespace

bool ReadParamTable(ChoiceList& first, int& count) {
  const std::string& path = ConfiguredPath(&ConfigPaths::paramTable);
  LineReader file(path, kConfigTokenMax, kTableChunkMax);
  if (!file.IsOpen()) {
    ShowNotFound(path, kParamTableCut, kParamNotFoundFormat);
    return false;
  }
  count = 0;
  ReleaseRest(first.next);
  ChoiceListBuilder lists(first);
  bool anyData = false;
  std::string chunk;
  while (file.ReadChunk(chunk)) {
    const std::string trimmed = TrimWhite(chunk);
    if (trimmed.empty()) continue;
    anyData = true;
    if (!ReadParamLine(chunk, trimmed, lists)) return false;
  }
  // ReadChunk ends the loop on an error too. Asking here, before the test for an empty file, keeps
  // a partly read table from being accepted or reported as empty.
  if (file.ReadFailed()) {
    ShowNotFound(path, kParamTableCut, kParamNotFoundFormat);
    return false;
  }
  // Not the same as having no lists: a file with values but no marker passes and gives a count of
  // 0.
  if (!anyData) {
    ShowError(kParamEmptyText);
    return false;
  }
  // Handed over only on success; a read that stops midway leaves the 0 set above.
  count = lists.count;
  return true;
}

bool ReadZelmTable(ZelmEntry& first, int& count) {
  const std::string& path = ConfiguredPath(&ConfigPaths::zelmTable);
  LineReader file(path, kConfigTokenMax, kTableChunkMax);
  if (!file.IsOpen()) {
    ShowNotFound(path, kZelmTableCut, kZelmNotFoundFormat);
    return false;
  }
  count = 0;
  ReleaseRest(first.next);
  RecordAppender<ZelmEntry> names(first);
  std::string chunk;
  while (file.ReadChunk(chunk)) {
    const std::string trimmed = TrimWhite(chunk);
    if (trimmed.empty()) continue;
    if (!ReadZelmLine(chunk, trimmed, names, count)) return false;
  }
  if (file.ReadFailed()) {
    ShowNotFound(path, kZelmTableCut, kZelmNotFoundFormat);
    return false;
  }
  // Here the count is enough, since a non-blank line either adds a name or ends the read.
  if (count == 0) {
    ShowError(kZelmEmptyText);
    return false;
  }
  return true;
}

#include "data/ParTable.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "data/LineReader.h"
#include "data/Messages.h"
#include "data/ModelData.h"
#include "data/SpecialNames.h"
#include "data/Text.h"

std::string g_parTablePath;
std::string g_parTableName;
CString g_msgDir;

namespace {

constexpr int kParChunkMax = 255;
constexpr std::size_t kParTableNameCut = 15;

constexpr char kNotFoundFormat[] = "' %s ' file is not found in the location  ' %s ' ";
constexpr char kFieldCountFormat[] =
    "Error!: Some records inside '%s ' file don't have the exact-match on the required number of "
    "fields (3).";
constexpr char kMismatchFormat[] = "ERROR! '%s ' file has data type mismatch.";
constexpr char kEmptyFormat[] =
    " The ' %s '   file doesn't contain any data. The application cannot accept an empty file.";

struct ParRow {
  std::string name;
  int maxLength = 0;
  char flag = '\0';
};

void ShowTableError(const char* format) {
  CString text;
  text.Format(format, g_parTableName.c_str());
  ShowError(text);
}

// An optionally signed decimal integer at pos, which is moved past it; false
// when there is none or it does not fit an int.
bool ReadLeadingInt(std::string_view text, std::size_t& pos, int& number) {
  const std::string digits(text.substr(pos));
  const char* begin = digits.c_str();
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(begin, &end, 10);
  if (end == begin || errno == ERANGE || value < INT_MIN || value > INT_MAX) return false;
  number = static_cast<int>(value);
  pos += static_cast<std::size_t>(end - begin);
  return true;
}

// The name is the first word; the maximum length is read from the start of
// the second and the flag is the first character after it that is not white
// space, so "Yes" reads as Y. False when the line gives no length or flag.
bool ParseParRow(std::string_view line, ParRow& row) {
  std::size_t pos = 0;
  row.name = std::string(NextToken(line, pos));
  while (pos < line.size() && IsWhite(line[pos])) ++pos;
  if (!ReadLeadingInt(line, pos, row.maxLength)) return false;
  while (pos < line.size() && IsWhite(line[pos])) ++pos;
  if (pos == line.size()) return false;
  row.flag = line[pos];
  return true;
}

void StoreParRow(PredefParam& param, const ParRow& row) {
  param.name = row.name;
  param.maxLength = row.maxLength;
  param.mandatoryFlag = row.flag;
  param.present = false;
  param.hasChoices = false;
  param.notInModel = true;
  // A mandatory row starts unfilled, which the user must replace.
  param.value = row.flag == 'Y' ? kUnfilledValue : "";
  param.allowedValues.assign(1, std::string());
  param.allowedCount = 0;
  param.selectedIndex = 0;
  if (EqualsNoCase(row.name, kCreationDateParamName)) param.value = TodayYYMMDD();
  if (EqualsNoCase(row.name, kSysVerParamName)) param.value = kSysVerValue;
}

// Checks one non-blank line and stores it as the next row; false after the
// line's error message.
bool ReadParRow(const std::string& line, const std::string& trimmed, RecordAppender<PredefParam>& rows, int& count) {
  if (!HasFieldCount(trimmed, 3)) {
    ShowTableError(kFieldCountFormat);
    return false;
  }
  ParRow row;
  if (!ParseParRow(line, row) || !CheckParRow(row.name, row.maxLength, row.flag)) {
    ShowTableError(kMismatchFormat);
    return false;
  }
  StoreParRow(rows.Add(), row);
  ++count;
  return true;
}

}  // namespace

void SetMsgDir(const std::string& path, std::size_t cut) {
  g_msgDir = path.size() <= cut ? std::string() : path.substr(0, path.size() - cut);
}

namespace {

void ShowParTableNotFound() {
  SetMsgDir(g_parTablePath, kParTableNameCut);
  CString text;
  text.Format(kNotFoundFormat, g_parTableName.c_str(), static_cast<LPCTSTR>(g_msgDir));
  ShowError(text);
}

}  // namespace

void ChooseParTable() {
  if (!IsSupportedModel() || !g_pConfig) return;
  switch (GetCurrentModelType()) {
    case PRO_MDL_PART:
      g_parTablePath = g_pConfig->partParam;
      g_parTableName = "part_par_table";
      break;
    case PRO_MDL_ASSEMBLY:
      g_parTablePath = g_pConfig->assyParam;
      g_parTableName = "assy_par_table";
      break;
    case PRO_MDL_DRAWING:
      g_parTablePath = g_pConfig->drawParam;
      g_parTableName = "draw_par_table";
      break;
    default:
      break;
  }
}

bool ReadParTable(PredefParam& first, int& count) {
  LineReader file(g_parTablePath, kConfigTokenMax, kParChunkMax);
  if (!file.IsOpen()) {
    ShowParTableNotFound();
    return false;
  }
  count = 0;
  ReleaseRest(first.next);
  RecordAppender<PredefParam> rows(first);
  std::string line;
  while (file.ReadChunk(line)) {
    const std::string trimmed = TrimWhite(line);
    if (trimmed.empty()) continue;
    if (!ReadParRow(line, trimmed, rows, count)) return false;
  }
  // A table that could not be read to its end is not used in part.
  if (file.ReadFailed()) {
    ShowParTableNotFound();
    return false;
  }
  if (count == 0) {
    ShowTableError(kEmptyFormat);
    return false;
  }
  return true;
}

bool CheckParRow(std::string_view name, int maxLength, char flag) {
  return name.size() <= static_cast<std::size_t>(kNameMax) && maxLength >= 1 && (flag == 'Y' || flag == 'N');
}

bool HasFieldCount(std::string_view line, int n) {
  int fields = 0;
  bool inField = false;
  for (const char ch : line) {
    if (ch != ' ' && !inField) ++fields;
    inField = ch != ' ';
  }
  return fields == n;
}

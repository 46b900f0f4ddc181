#include "data/Config.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "data/LineReader.h"
#include "data/Messages.h"
#include "data/Records.h"
#include "data/Text.h"
#include "win/CString.h"

namespace {

constexpr int kConfigChunkMax = 249;

constexpr char kNotSetText[] =
    "The environment variable QUORVEL_INI is not set. It must name the folder that holds the "
    "Quorvel.ini file.";
constexpr char kNotFoundFormat[] =
    "Quorvel.ini file is not found inside the location  %s.\nThe Quorvel.ini file contains the "
    "directory locations about part/assem/dwg & param tables ";
constexpr char kEmptyText[] =
    "  ' Quorvel.ini ' file doesn't contain any data. The application cannot proceed with an empty "
    "file";

struct PathKey {
  const char* key;
  std::string ConfigPaths::*field;
};

constexpr PathKey kPathKeys[] = {
    {"Users", &ConfigPaths::users},          {"part_param", &ConfigPaths::partParam},
    {"assy_param", &ConfigPaths::assyParam}, {"draw_param", &ConfigPaths::drawParam},
    {"zelm_table", &ConfigPaths::zelmTable}, {"param_Table", &ConfigPaths::paramTable},
    {"Mat_files", &ConfigPaths::matFiles},
};

// Values are stored whole: a value that is too long for the place it is
// used in is refused there, never cut into a shorter path.
void ApplySetting(ConfigPaths& config, std::string_view key, std::string_view value) {
  if (EqualsNoCase(key, "Zelm_t")) {
    config.users += value;
    config.teamDir = config.users;
    return;
  }
  for (const PathKey& entry : kPathKeys) {
    if (EqualsNoCase(key, entry.key)) {
      config.*entry.field = std::string(value);
      return;
    }
  }
}

bool IsSkippedLine(const std::string& line) { return line.size() == 1 || line.compare(0, 2, "/*") == 0; }

// A line without both a key and a value changes nothing.
void ReadSettingLine(ConfigPaths& config, const std::string& line) {
  std::size_t pos = 0;
  const std::string_view key = NextToken(line, pos);
  const std::string_view value = NextToken(line, pos);
  if (!value.empty()) ApplySetting(config, key, value);
}

void ShowNotFound(const char* folder) {
  CString text;
  text.Format(kNotFoundFormat, folder);
  ShowError(text);
}

}  // namespace

bool ReadConfig() {
  const char* folder = std::getenv("QUORVEL_INI");
  if (!folder) {
    ShowError(kNotSetText);
    return false;
  }
  LineReader file(std::string(folder) + "\\Quorvel.ini", kConfigTokenMax, kConfigChunkMax);
  if (!file.IsOpen()) {
    ShowNotFound(folder);
    return false;
  }
  g_pConfig = std::make_unique<ConfigPaths>();
  bool anyLine = false;
  std::string line;
  while (file.ReadChunk(line)) {
    anyLine = true;
    if (!IsSkippedLine(line)) ReadSettingLine(*g_pConfig, line);
  }
  // A file that could not be read to its end is not used in part.
  if (file.ReadFailed()) {
    ShowNotFound(folder);
    return false;
  }
  if (!anyLine) {
    ShowError(kEmptyText);
    return false;
  }
  return true;
}

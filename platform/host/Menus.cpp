#include "Menus.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "TextLines.h"
#include "toolkit/ProToolkit.h"

namespace host {

bool ParseMenuFile(std::string_view name, std::string_view text, MenuFile& file, std::string& error) {
  MenuFile parsed;
  const std::vector<std::string_view> lines = Lines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int lineNo = static_cast<int>(i + 1);
    const std::string_view line = Trim(lines[i]);
    if (line.empty() || line[0] == '#') continue;
    auto [word, value] = FirstWord(line);
    if (value.empty() || value.find_first_of(" \t") != std::string_view::npos) {
      error = LineError(name, lineNo, std::string("'").append(word).append("' needs one name"));
      return false;
    }
    if (word == "menu" && parsed.menu.empty()) {
      parsed.menu = value;
    } else if (word == "button" && !parsed.menu.empty()) {
      parsed.buttons.emplace_back(value);
    } else {
      error = LineError(name, lineNo, parsed.menu.empty() ? "the file must name its menu first" : "unknown line");
      return false;
    }
  }
  if (parsed.menu.empty()) {
    error = LineError(name, static_cast<int>(lines.size()) + 1, "the file names no menu");
    return false;
  }
  file = std::move(parsed);
  return true;
}

int Menus::Register(const std::string& menu, const std::string& fileName, int& id, std::string& error) {
  if (menu.empty() || fileName.empty() || fileName.find('/') != std::string::npos) {
    error = "'" + fileName + "' is not a bare file name";
    return PRO_TK_BAD_INPUTS;
  }
  const std::string path = m_folder + "/" + fileName;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open menu file '" + path + "': " + std::strerror(errno);
    return PRO_TK_E_NOT_FOUND;
  }
  std::string text;
  if (!ReadAll(in, text)) {
    error = "cannot read menu file '" + path + "': " + std::strerror(errno);
    return PRO_TK_GENERAL_ERROR;
  }
  MenuFile file;
  if (!ParseMenuFile(fileName, text, file, error)) return PRO_TK_GENERAL_ERROR;
  if (file.menu != menu) {
    error = fileName + " belongs to the " + file.menu + " menu, not to " + menu;
    return PRO_TK_BAD_INPUTS;
  }
  m_menus[menu].buttons.insert(file.buttons.begin(), file.buttons.end());
  id = ++m_lastId;
  return PRO_TK_NO_ERROR;
}

int Menus::SetAction(const std::string& menu, const std::string& button, int action) {
  if (!Provides(menu, button)) return PRO_TK_E_NOT_FOUND;
  m_menus[menu].actions[button] = action;
  return PRO_TK_NO_ERROR;
}

bool Menus::Provides(const std::string& menu, const std::string& button) const {
  auto it = m_menus.find(menu);
  return it != m_menus.end() && it->second.buttons.count(button) > 0;
}

int Menus::ActionOf(const std::string& menu, const std::string& button) const {
  auto it = m_menus.find(menu);
  if (it == m_menus.end()) return 0;
  auto action = it->second.actions.find(button);
  return action == it->second.actions.end() ? 0 : action->second;
}

std::string MenuFolder() {
  if (const char* text = std::getenv("PROTK_TEXT_DIR"); text && *text) return std::string(text) + "/menus";
  char exe[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return "menus";
  std::string path(exe, static_cast<std::size_t>(n));
  return path.substr(0, path.rfind('/')) + "/menus";
}

}  // namespace host

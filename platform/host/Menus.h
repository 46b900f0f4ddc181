#pragma once
// The host's menus. A menu file names its menu and lists the buttons it
// adds to it:
//   menu part
//   button QUORVEL
// Lines are trimmed; blank lines and # lines are skipped. Files are found by
// their bare names in the menu folder.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct MenuFile {
  std::string menu;
  std::vector<std::string> buttons;
};

// Parses a menu file's text; on failure an error "NAME:LINE: reason".
bool ParseMenuFile(std::string_view name, std::string_view text, MenuFile& file, std::string& error);

class Menus {
 public:
  explicit Menus(std::string folder) : m_folder(std::move(folder)) {}

  // Loads a menu file for a menu; a toolkit status. The id numbers the
  // registrations of the session.
  int Register(const std::string& menu, const std::string& fileName, int& id, std::string& error);
  int SetAction(const std::string& menu, const std::string& button, int action);

  bool Provides(const std::string& menu, const std::string& button) const;
  // The action set for a button, or 0.
  int ActionOf(const std::string& menu, const std::string& button) const;
  const std::string& Folder() const { return m_folder; }

 private:
  struct Menu {
    std::set<std::string> buttons;
    std::map<std::string, int> actions;
  };
  std::string m_folder;
  std::map<std::string, Menu> m_menus;
  int m_lastId = 0;
};

// The menu folder: PROTK_TEXT_DIR/menus when the program names a text
// folder, else the folder "menus" beside the host's executable.
std::string MenuFolder();

}  // namespace host

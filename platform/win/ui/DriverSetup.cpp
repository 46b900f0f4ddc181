// Choosing the UI driver when the program starts.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include "Drivers.h"
#include "MessageBoxes.h"
#include "win/Testing.h"

namespace winlayer {

void InstallDriverFromEnvironment(DisplayDriverFactory openDisplay) {
  SetMessageBoxHandler(script::ShowMessageBox);
  const char* path = std::getenv("UI_SCRIPT");
  if (!path || !*path) {
    const char* forced = std::getenv("QUORVEL_UI");
    const bool terminal = forced && std::string(forced) == "terminal";
    if (openDisplay && !terminal) {
      if (auto driver = openDisplay()) {
        SetDriver(std::move(driver));
        return;
      }
    }
    // A person at a terminal is asked at each wait; from a pipe or a file
    // no answer can come, so nothing may wait for one.
    if (isatty(STDIN_FILENO)) {
      SetDriver(std::make_unique<script::TerminalDriver>(std::cin, std::cout, std::cerr));
    } else {
      SetDriver(std::make_unique<script::NoInputDriver>());
    }
    return;
  }
  const std::string unreadable = std::string("cannot read the script \"") + path + "\" that UI_SCRIPT names";
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) script::Fail(unreadable);
  std::ifstream file(path, std::ios::binary);
  const std::string content(std::istreambuf_iterator<char>(file), {});
  if (!file.is_open() || file.bad()) script::Fail(unreadable);
  script::Script parsed;
  if (auto error = script::ReadScript(content, parsed))
    script::Fail("line " + std::to_string(error->line) + ": " + error->message);
  SetDriver(std::make_unique<script::ScriptDriver>(std::move(parsed)));
}

}  // namespace winlayer

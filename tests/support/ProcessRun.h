#pragma once
// Runs a built program as a process of its own and waits for it: standard
// input from /dev/null, standard output and error kept apart byte for byte,
// the test's environment with some variables set or removed, and a time
// limit after which the program is killed. DISPLAY is removed unless the
// start sets it, so that no test opens a window on the display of the
// person who runs the tests.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Changes to the test's own environment: each variable is set to its
// value, or removed when it has none.
using Environment = std::map<std::string, std::optional<std::string>>;

// The changes that leave the program only the named variables of the
// test's environment; a caller adds the variables it sets.
Environment OnlyInherited(const std::vector<std::string>& kept);

struct ProgramStart {
  std::string program;                 // the path of the executable
  std::vector<std::string> arguments;  // after the program's own name
  std::filesystem::path dir;           // the folder it runs in; empty: the test's
  Environment env;
  double limitSeconds = 20;
};

struct RunResult {
  int exitCode = -1;  // -1: killed at the time limit or by a signal
  std::string out;
  std::string err;
  double seconds = 0;
};

// A program that cannot be started fails the test, with exit code -1.
RunResult RunProgram(const ProgramStart& start);

// A program that runs while the test acts on it; killed when it is still
// running at the end of the object's life.
class RunningProgram {
 public:
  explicit RunningProgram(const ProgramStart& start);
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  // Waits for the end, up to the start's time limit from now.
  RunResult Wait();

 private:
  struct Files;
  ProgramStart m_start;
  std::unique_ptr<Files> m_files;
  int m_pid = -1;
  bool m_waited = false;
};

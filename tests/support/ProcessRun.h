#pragma once
// Runs a built program as a process of its own and waits for it: standard
// input from /dev/null, standard output and error kept apart byte for byte,
// the test's environment with some variables set or removed, and a time
// limit after which the program is killed.
#include <filesystem>
#include <map>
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

#pragma once
// Whole-program runs of the two parameter buttons: the messages they show
// as transcript lines, and the model file as the host saved it.
#include <string>
#include <vector>

#include "QuorvelSession.h"

namespace paramrun {

constexpr const char* kUpdate = "click \"&Update Parameters\"\n";
constexpr const char* kAdd = "click \"Add &Parameters\"\n";
constexpr const char* kOk = "answer ok\n";
// After an update "&Close" asks nothing.
constexpr const char* kCloseUpdated = "click \"&Close\"\n";

constexpr const char* kMissingLeftOut =
    "WARNING : The Missing Parameters in the Right-Side of the Window will not be added to Pro/E Database. ";
constexpr const char* kWritten = "The Predefined Parameters are added to Pro/E Database Successfully.";
constexpr const char* kNotWritten =
    "ERROR! The parameters could not be written into the model. The model was not saved.";
constexpr const char* kNotice =
    "The ProEngineer version is incorrect. The application will change \"SYS_VER\" parameter value to "
    "\"PRO/E 2001\".";

// The transcript line of a message box answered OK; ICON is error,
// warning, information or none. The text is quoted as the transcript
// quotes it; a code-page-1252 0x92 appears as its UTF-8.
inline std::string Box(const std::string& icon, const std::string& text) {
  std::string quoted;
  for (char c : text) {
    if (c == '\n') {
      quoted += "\\n";
      continue;
    }
    if (c == '"' || c == '\\') quoted += '\\';
    if (c == '\x92') {
      quoted += "\xE2\x80\x99";
      continue;
    }
    quoted += c;
  }
  return "box \"QUORVEL\" " + icon + " ok \"" + quoted + "\" -> ok";
}

inline std::vector<std::string> Boxes(const RunResult& r) { return LinesStartingWith(r.out, "box "); }

inline std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// Replaces the edit box of the labelled row in a panel (103 predefined,
// 104 missing) with the text, as typing would.
inline std::string Type(int panel, const std::string& label, const std::string& text) {
  return "type " + std::to_string(panel) + "/" + Quoted(label) + " " + Quoted(text) + "\n";
}

inline std::string Select(int panel, const std::string& label, const std::string& item) {
  return "select " + std::to_string(panel) + "/" + Quoted(label) + " " + Quoted(item) + "\n";
}

}  // namespace paramrun

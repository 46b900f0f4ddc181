// The transcript: what happened on the screen, one line per event on
// standard output, for people and for tests that compare it byte for byte.
#include <cstdio>
#include <string>

#include "codepage/Cp1252.h"
#include "win/internal/Screen.h"

namespace winlayer {

void TranscriptLine(std::string_view line) {
  // One write per line, flushed at once, so that a line is never split by
  // another writer and nothing is lost when the program ends abruptly.
  std::string whole(line);
  whole += '\n';
  std::fwrite(whole.data(), 1, whole.size(), stdout);
  std::fflush(stdout);
}

std::string Quote(std::string_view narrow) {
  std::string out = "\"";
  for (char c : narrow) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          // Other control bytes would garble the line; they are shown in
          // the form a script can type back.
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02X", byte);
          out += hex;
        } else {
          out += cp1252::ToUtf8(std::string_view(&c, 1));
        }
    }
  }
  out += '"';
  return out;
}

std::string ResultName(INT_PTR result) {
  if (result == IDOK) return "IDOK";
  if (result == IDCANCEL) return "IDCANCEL";
  return std::to_string(result);
}

}  // namespace winlayer

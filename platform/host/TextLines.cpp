#include "TextLines.h"

#include <algorithm>
#include <istream>

namespace host {

std::string_view Trim(std::string_view text) {
  const char* blanks = " \t\r\n";
  const std::size_t begin = text.find_first_not_of(blanks);
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

std::pair<std::string_view, std::string_view> FirstWord(std::string_view line) {
  const std::size_t gap = line.find_first_of(" \t");
  if (gap == std::string_view::npos) return {line, {}};
  return {line.substr(0, gap), Trim(line.substr(gap))};
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t eol = std::min(text.find('\n', pos), text.size());
    lines.push_back(text.substr(pos, eol - pos));
    pos = eol + 1;
  }
  return lines;
}

std::string LineError(std::string_view name, int lineNo, std::string_view reason) {
  return std::string(name) + ":" + std::to_string(lineNo) + ": " + std::string(reason);
}

// The stream goes bad when its buffer's read fails; a copy through
// rdbuf() would stop there as at the end of the file.
bool ReadAll(std::istream& in, std::string& text) {
  char buffer[4096];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  return !in.bad();
}

}  // namespace host

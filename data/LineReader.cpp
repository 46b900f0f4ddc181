/*
 * Reads a text file in pieces of limited length and supplies the helpers that trim a piece or
 * split it into tokens. The reader owns its file and closes it when destroyed; the helpers keep no
 * state, so a caller of NextToken carries the position from call to call.
 */
#include "data/LineReader.h"

#include "data/Text.h"

// The extra place holds the terminator that fgets writes after chunkMax characters.
LineReader::LineReader(const std::string& path, std::size_t pathMax, int chunkMax)
    : m_buffer(static_cast<std::size_t>(chunkMax) + 1) {
  if (path.size() <= pathMax) m_file.reset(crt::fopen(path.c_str(), "r"));
}

bool LineReader::ReadChunk(std::string& chunk) {
  if (!m_file) return false;
  if (!crt::fgets(m_buffer.data(), static_cast<int>(m_buffer.size()), m_file.get())) return false;
  chunk.assign(m_buffer.data());
  return true;
}

bool LineReader::ReadFailed() const { return m_file && crt::ferror(m_file.get()) != 0; }

bool IsWhite(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

std::string TrimWhite(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && IsWhite(text[first])) ++first;
  std::size_t last = text.size();
  while (last > first && IsWhite(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

std::string WithoutLineEnd(std::string_view line) {
  // The line feed must go first to uncover a carriage return: "RED\r\n" becomes "RED\r", then
  // "RED".
  std::string text = !line.empty() && line.back() == '\n' ? StripLastChar(line) : std::string(line);
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

std::string_view NextToken(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && IsWhite(text[pos])) ++pos;
  const std::size_t first = pos;
  while (pos < text.size() && !IsWhite(text[pos])) ++pos;
  return text.substr(first, pos - first);
}

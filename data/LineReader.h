#pragma once
// The program's text files, read line by line as the C runtime's fgets gives
// them in text mode, and the small text tests that every reader applies.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "win/Crt.h"

class LineReader {
 public:
  // Opens the file for reading in text mode. A path longer than pathMax does
  // not fit the buffer it would be copied into, so it names no file that can
  // be opened. Each read gives at most chunkMax characters, line end included.
  LineReader(const std::string& path, std::size_t pathMax, int chunkMax);

  bool IsOpen() const { return m_file != nullptr; }
  // The next chunk of a line: up to chunkMax characters, stopping after a
  // line feed, so a longer line goes on as further lines of its own. False
  // at the end of the file and on a read error, which fgets does not tell
  // apart: ask ReadFailed once ReadChunk has given false.
  bool ReadChunk(std::string& chunk);
  // True when reading stopped on an error before the end of the file, so
  // that what was read is not the whole file.
  bool ReadFailed() const;

 private:
  struct Closer {
    void operator()(crt::FILE* file) const { crt::fclose(file); }
  };
  std::unique_ptr<crt::FILE, Closer> m_file;
  std::vector<char> m_buffer;
};

// White space as the C runtime's isspace knows it: blank, tab, line feed,
// vertical tab, form feed, carriage return.
bool IsWhite(char ch);

// The text without white space at either end.
std::string TrimWhite(std::string_view text);

// The line without its line end. Text mode has already turned CR LF into a
// line feed; a carriage return left before it (or at the end of the file's
// last line) is dropped as well, so that none reaches a stored name or value.
std::string WithoutLineEnd(std::string_view line);

// The next run of characters other than white space at or after pos, which
// is moved past it; empty when none is left.
std::string_view NextToken(std::string_view text, std::size_t& pos);

/*
 * Converts a script line to code page 1252, splits it into tokens and writes tokens back as text
 * for messages. Tokenize walks the line with one index, which ReadQuoted and ReadEscape advance by
 * reference, so each continues where the other stopped. The functions that can fail return the
 * error message, and an empty result means success.
 */
#include "ScriptTokens.h"

#include <cstdio>

#include "codepage/Cp1252.h"
#include "win/internal/Screen.h"

namespace winlayer::script {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads the escape after a backslash at line[at]; advances `at` past it.
std::optional<std::string> ReadEscape(std::string_view line, std::size_t& at, std::string& out) {
  if (at >= line.size()) return "a text ends in a lone backslash";
  const char c = line[at++];
  switch (c) {
    case 'n': out += '\n'; return std::nullopt;
    case 't': out += '\t'; return std::nullopt;
    case 'r': out += '\r'; return std::nullopt;
    case '"': out += '"'; return std::nullopt;
    case '\\': out += '\\'; return std::nullopt;
    case 'x': {
      // Both digits are checked against the end of the line before the index moves. \x41 gives 4 *
      // 16 + 1 = 65, the letter A; the byte is added as it is, already in code page 1252.
      const int high = at < line.size() ? HexValue(line[at]) : -1;
      const int low = at + 1 < line.size() ? HexValue(line[at + 1]) : -1;
      if (high < 0 || low < 0) return "\\x needs two hex digits";
      at += 2;
      out += static_cast<char>(high * 16 + low);
      return std::nullopt;
    }
    default:
      return std::string("unknown escape \\") + c;
  }
}

// Reads a quoted text whose opening quote is at line[at].
std::optional<std::string> ReadQuoted(std::string_view line, std::size_t& at, std::string& out) {
  ++at;
  while (at < line.size()) {
    const char c = line[at++];
    if (c == '"') return std::nullopt;
    if (c != '\\') {
      out += c;
      continue;
    }
    // ReadEscape consumes the character after the backslash, so an escaped quote never reaches the
    // test for the closing one.
    if (auto error = ReadEscape(line, at, out)) return error;
  }
  return "a text has no closing quote";
}

}  // namespace

std::optional<std::string> Utf8ToCp1252(std::string_view utf8, std::string& narrow) {
  long bad = 0;
  if (cp1252::FromUtf8(utf8, narrow, bad)) return std::nullopt;
  // A negative value marks malformed input; otherwise it is the code point to report.
  if (bad < 0) return "the line is not UTF-8";
  char message[64];
  std::snprintf(message, sizeof message, "U+%04lX is not in code page 1252", bad);
  return std::string(message);
}

std::optional<std::string> Tokenize(std::string_view line, std::vector<Token>& tokens) {
  tokens.clear();
  std::size_t at = 0;
  while (at < line.size()) {
    if (IsBlank(line[at])) {
      ++at;
      continue;
    }
    // The character here is not blank, so it goes into the bare part or opens a quoted text. Each
    // pass therefore moves on, and no token is both bare and empty.
    Token token;
    while (at < line.size() && !IsBlank(line[at]) && line[at] != '"') token.bare += line[at++];
    if (at < line.size() && line[at] == '"') {
      token.quoted = true;
      if (auto error = ReadQuoted(line, at, token.text)) return error;
      // Without this test "a"b would silently become two tokens.
      if (at < line.size() && !IsBlank(line[at])) return "a quoted text must be followed by a blank";
    }
    tokens.push_back(std::move(token));
  }
  return std::nullopt;
}

std::string TokenSource(const Token& token) {
  // The text is quoted again from its resolved form, so \x41 and A look the same in a message.
  return token.quoted ? token.bare + Quote(token.text) : token.bare;
}

}  // namespace winlayer::script

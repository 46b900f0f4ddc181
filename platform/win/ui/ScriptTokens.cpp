#include "ScriptTokens.h"

#include <cstdio>

#include "codepage/Cp1252.h"
#include "win/internal/Screen.h"

namespace winlayer::script {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Decodes one UTF-8 sequence at `at`; 0 when it is not well formed.
std::size_t DecodeUtf8(std::string_view s, std::size_t at, unsigned& cp) {
  const auto lead = static_cast<unsigned char>(s[at]);
  std::size_t length = 0;
  unsigned min = 0;
  if (lead >= 0xC2 && lead <= 0xDF) { length = 2; cp = lead & 0x1F; min = 0x80; }
  else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; cp = lead & 0x0F; min = 0x800; }
  else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; cp = lead & 0x07; min = 0x10000; }
  else return 0;
  if (at + length > s.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(s[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (next & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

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
    if (auto error = ReadEscape(line, at, out)) return error;
  }
  return "a text has no closing quote";
}

}  // namespace

std::optional<std::string> Utf8ToCp1252(std::string_view utf8, std::string& narrow) {
  narrow.clear();
  for (std::size_t at = 0; at < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[at]);
    if (byte < 0x80) {
      narrow += utf8[at++];
      continue;
    }
    unsigned cp = 0;
    const std::size_t length = DecodeUtf8(utf8, at, cp);
    if (length == 0) return "the line is not UTF-8";
    const unsigned char mapped = cp1252::FromWide(static_cast<wchar_t>(cp));
    if (mapped == '?') {
      char message[64];
      std::snprintf(message, sizeof message, "U+%04X is not in code page 1252", cp);
      return std::string(message);
    }
    narrow += static_cast<char>(mapped);
    at += length;
  }
  return std::nullopt;
}

std::optional<std::string> Tokenize(std::string_view line, std::vector<Token>& tokens) {
  tokens.clear();
  std::size_t at = 0;
  while (at < line.size()) {
    if (IsBlank(line[at])) {
      ++at;
      continue;
    }
    Token token;
    while (at < line.size() && !IsBlank(line[at]) && line[at] != '"') token.bare += line[at++];
    if (at < line.size() && line[at] == '"') {
      token.quoted = true;
      if (auto error = ReadQuoted(line, at, token.text)) return error;
      if (at < line.size() && !IsBlank(line[at])) return "a quoted text must be followed by a blank";
    }
    tokens.push_back(std::move(token));
  }
  return std::nullopt;
}

std::string TokenSource(const Token& token) {
  return token.quoted ? token.bare + Quote(token.text) : token.bare;
}

}  // namespace winlayer::script

#pragma once
// The words of one script line: bare words, quoted texts with escapes, and
// a bare part joined to a quoted text (a path ending in a text: 135/"NAME").
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace winlayer::script {

struct Token {
  std::string bare;    // the unquoted part, as written
  bool quoted = false; // a quoted text follows the bare part
  std::string text;    // the quoted text, escapes resolved, code page 1252
};

// The script's UTF-8 turned into code page 1252; an error for bytes that
// are not UTF-8 and for characters the code page does not have.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8, std::string& narrow);

// Splits a trimmed line (code page 1252) into its tokens.
std::optional<std::string> Tokenize(std::string_view line, std::vector<Token>& tokens);

// A token as the script wrote it, for messages.
std::string TokenSource(const Token& token);

}  // namespace winlayer::script

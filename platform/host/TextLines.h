#pragma once
// What the host's readers of text files share: the session script, the
// model files and the menu files are read whole, cut into lines at '\n'
// and numbered from 1, and their errors name the file and the line.
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

// The text without its leading and trailing blanks, tabs and line ends.
std::string_view Trim(std::string_view text);

// A trimmed line as its first word, up to a blank or a tab, and the rest,
// trimmed; the rest is empty when the line is one word.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view line);

// The lines of the text, each without its '\n'; a last line without one
// counts too, and an empty text has none.
std::vector<std::string_view> Lines(std::string_view text);

// "NAME:LINE: reason".
std::string LineError(std::string_view name, int lineNo, std::string_view reason);

// Everything the stream gives; false when it goes bad on the way (a read
// error, a folder opened as a file), errno holding the reason.
bool ReadAll(std::istream& in, std::string& text);

}  // namespace host

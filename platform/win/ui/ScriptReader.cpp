/*
 * Turns the text of a UI script into a list of checked actions, or stops at the first bad line. A
 * line that is neither blank nor a comment is trimmed, converted to code page 1252, split into
 * tokens and passed to ParseAction. That function finds the verb in kSyntax, checks the number of
 * arguments and hands them to the parsers for targets, texts, keys, items and scroll requests. The
 * parsers share one convention: a Problem holds the error message, and an empty one means success.
 * They know nothing of line numbers, which ReadScript adds.
 */
#include <cctype>
#include <charconv>
#include <string>
#include <utility>

#include "Script.h"
#include "ScriptTokens.h"
#include "win/internal/Screen.h"

namespace winlayer::script {
namespace {

using Problem = std::optional<std::string>;

struct Word {
  const char* name;
  int value;
};

constexpr Word kKeys[] = {{"enter", VK_RETURN}, {"escape", VK_ESCAPE}, {"tab", VK_TAB}};
constexpr Word kModifiers[] = {{"shift", kKeyShift}, {"ctrl", kKeyCtrl}, {"alt", kKeyAlt}};
constexpr Word kAnswers[] = {{"ok", IDOK}, {"cancel", IDCANCEL}, {"yes", IDYES}, {"no", IDNO}};
constexpr Word kBars[] = {{"vert", SB_VERT}, {"horz", SB_HORZ}};
constexpr Word kScrollCodes[] = {
    {"lineup", SB_LINEUP},     {"linedown", SB_LINEDOWN},       {"pageup", SB_PAGEUP},
    {"pagedown", SB_PAGEDOWN}, {"thumbposition", SB_THUMBPOSITION}, {"thumbtrack", SB_THUMBTRACK},
    {"top", SB_TOP},           {"bottom", SB_BOTTOM},           {"endscroll", SB_ENDSCROLL}};

std::string_view Trim(std::string_view s) {
  const char* blanks = " \t\r\n\v\f";
  // The blanks include the carriage return, so lines that end in CR LF read like the others. Once
  // a first non-blank is found, a last one exists too, and the length below cannot wrap.
  const auto first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// Numbers on the screen are WORDs: control ids, command ids, positions.
bool ParseNumber(std::string_view s, int& value) {
  if (s.empty()) return false;
  int base = 10;
  // The prefix counts only when something follows it. A lone "0x" stays decimal, and the parse
  // then stops at the x and fails.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    s.remove_prefix(2);
    base = 16;
  }
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, base);
  // The whole word must be consumed, which rejects "12a". The lower bound is needed because
  // from_chars accepts a minus sign. After a false return value may still have been overwritten,
  // as with 70000.
  return ec == std::errc() && end == s.data() + s.size() && value >= 0 && value <= 0xFFFF;
}

template <std::size_t N>
Problem LookUp(const Token& token, const Word (&words)[N], const char* what, int& value) {
  // Only bare words count as keywords, and case matters: neither "ok" in quotes nor OK matches ok.
  // The error lists the table's own words, so a new row appears in the message by itself.
  if (!token.quoted) {
    for (const Word& word : words) {
      if (token.bare == word.name) {
        value = word.value;
        return std::nullopt;
      }
    }
  }
  std::string message = std::string("unknown ") + what + " " + TokenSource(token) + ": expected";
  for (const Word& word : words) message += std::string(" ") + word.name;
  return message;
}

// A key, after modifiers joined by +: shift+tab, alt+D, ctrl+shift+enter;
// a letter stands for its key.
Problem ParseKey(const Token& token, Action& action) {
  const std::string expected = "unknown key " + TokenSource(token) +
                               ": expected enter, escape, tab or a letter, after shift+, ctrl+ or alt+";
  if (token.quoted) return expected;
  std::string_view rest = token.bare;
  // Each pass strips one modifier: ctrl+shift+enter sets kKeyCtrl, then kKeyShift, and leaves
  // enter. A plus at the very end ends the loop and stays in rest, so "shift+" matches no key
  // below and is refused.
  for (auto plus = rest.find('+'); plus != std::string_view::npos && plus + 1 < rest.size(); plus = rest.find('+')) {
    const std::string_view name = rest.substr(0, plus);
    const Word* modifier = nullptr;
    for (const Word& word : kModifiers)
      if (name == word.name) modifier = &word;
    if (!modifier) return expected;
    action.modifiers |= static_cast<UINT>(modifier->value);
    rest.remove_prefix(plus + 1);
  }
  // The virtual key of a letter is its upper-case ASCII code, so d and D both give 68, and a
  // capital adds no shift. The cast keeps code page 1252 bytes above 127 from reaching isalpha as
  // negative values.
  if (rest.size() == 1 && std::isalpha(static_cast<unsigned char>(rest[0]))) {
    action.number = std::toupper(static_cast<unsigned char>(rest[0]));
    return std::nullopt;
  }
  for (const Word& word : kKeys) {
    if (rest == word.name) {
      action.number = word.value;
      return std::nullopt;
    }
  }
  return expected;
}

Problem ParseTarget(const Token& token, Target& target) {
  target.source = TokenSource(token);
  const std::string bad = "bad target " + target.source +
                          ": expected a control id, template ids such as 103/1100, or a quoted text";
  std::string_view rest = token.bare;
  // Each pass takes one id up to the next slash. 103/1100 gives two id steps and returns inside
  // the loop; 135/"NAME" has the bare part 135/, which leaves rest empty after the step 135, so
  // the text is added after the loop. A text alone skips the loop.
  while (!rest.empty()) {
    const auto slash = rest.find('/');
    const std::string_view segment = rest.substr(0, slash);
    TargetStep step;
    if (!ParseNumber(segment, step.id)) return bad;
    target.steps.push_back(step);
    if (slash == std::string_view::npos) {
      // A path ends in an id or in a text, never in both.
      if (token.quoted) return bad;
      return std::nullopt;
    }
    rest.remove_prefix(slash + 1);
    // A trailing slash is valid only when a quoted text follows it.
    if (rest.empty() && !token.quoted) return bad;
  }
  if (!token.quoted) return bad;
  target.steps.push_back(TargetStep{true, 0, token.text});
  return std::nullopt;
}

Problem ParseText(const Token& token, std::string& text) {
  // A text is either one bare word, taken as written with no escapes resolved, or one quoted text.
  // A mix such as ab"c" is refused, while an empty quoted text is accepted.
  if (token.quoted && !token.bare.empty()) return "bad text " + TokenSource(token);
  text = token.quoted ? token.text : token.bare;
  return std::nullopt;
}

Problem ParseItem(const Token& token, Action& action) {
  // #3 selects by index 3. An item whose text starts with # has to be quoted, except a lone #,
  // which is taken as text.
  if (!token.quoted && token.bare.size() > 1 && token.bare[0] == '#') {
    action.byIndex = true;
    if (!ParseNumber(std::string_view(token.bare).substr(1), action.number))
      return "bad item " + token.bare + ": expected #N or a text";
    return std::nullopt;
  }
  return ParseText(token, action.text);
}

Problem ParseScroll(const std::vector<Token>& args, Action& action) {
  if (auto problem = LookUp(args[1], kBars, "scroll bar", action.bar)) return problem;
  if (auto problem = LookUp(args[2], kScrollCodes, "scroll code", action.code)) return problem;
  // Without POS the number keeps its default of -1, which is allowed for all codes except the two
  // thumb codes.
  if (args.size() == 4) {
    if (args[3].quoted || !ParseNumber(args[3].bare, action.number))
      return "bad position " + TokenSource(args[3]) + ": expected a number from 0 to 65535";
  } else if (action.code == SB_THUMBPOSITION || action.code == SB_THUMBTRACK) {
    return "a thumb position needs POS";
  }
  return std::nullopt;
}

struct Syntax {
  const char* name;
  Command command;
  const char* usage;
  // The counts include the target but not the verb. The parsers index args without testing its
  // size, so minArgs must cover each argument they read unconditionally.
  std::size_t minArgs, maxArgs;
  bool hasTarget;  // the first argument is a target
};

constexpr Syntax kSyntax[] = {
    {"click", Command::Click, "click TARGET", 1, 1, true},
    {"type", Command::Type, "type TARGET TEXT", 2, 2, true},
    {"select", Command::Select, "select TARGET #N|TEXT", 2, 2, true},
    {"focus", Command::Focus, "focus TARGET", 1, 1, true},
    {"key", Command::Key, "key [shift+|ctrl+|alt+]enter|escape|tab|LETTER", 1, 1, false},
    {"close", Command::Close, "close", 0, 0, false},
    {"sysmenu", Command::SysMenu, "sysmenu ID", 1, 1, false},
    {"scroll", Command::Scroll, "scroll TARGET vert|horz CODE [POS]", 3, 4, true},
    {"answer", Command::Answer, "answer ok|cancel|yes|no", 1, 1, false},
    {"dump", Command::Dump, "dump [TARGET]", 0, 1, true},
};

Problem ParseArguments(const std::vector<Token>& args, Action& action) {
  switch (action.command) {
    case Command::Type: return ParseText(args[1], action.text);
    case Command::Select: return ParseItem(args[1], action);
    case Command::Key: return ParseKey(args[0], action);
    case Command::Answer: return LookUp(args[0], kAnswers, "answer", action.number);
    case Command::Scroll: return ParseScroll(args, action);
    case Command::SysMenu:
      if (args[0].quoted || !ParseNumber(args[0].bare, action.number))
        return "bad command id " + TokenSource(args[0]);
      return std::nullopt;
    // The remaining verbs take no argument beyond a target, which ParseAction has already parsed.
    default: return std::nullopt;
  }
}

Problem ParseAction(const std::vector<Token>& tokens, Action& action) {
  const Token& verb = tokens.front();
  const Syntax* syntax = nullptr;
  for (const Syntax& s : kSyntax)
    if (!verb.quoted && verb.bare == s.name) syntax = &s;
  if (!syntax) return "unknown action " + TokenSource(verb);
  const std::vector<Token> args(tokens.begin() + 1, tokens.end());
  if (args.size() < syntax->minArgs || args.size() > syntax->maxArgs)
    return std::string("expected: ") + syntax->usage;
  action.command = syntax->command;
  // A dump without arguments passes the count check and leaves the target unset.
  if (syntax->hasTarget && !args.empty()) {
    action.target.emplace();
    if (auto problem = ParseTarget(args[0], *action.target)) return problem;
  }
  return ParseArguments(args, action);
}

}  // namespace

std::optional<ReadError> ReadScript(std::string_view content, Script& script) {
  // Earlier content is dropped first. After an error the script still holds the actions read
  // before the bad line, so a caller has to look at the result before using it.
  script = Script{};
  int number = 0;
  while (!content.empty()) {
    const auto end = content.find('\n');
    const std::string_view raw = content.substr(0, end);
    content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
    // Counted before blank and comment lines are skipped, so messages match the line numbers of
    // the script.
    ++number;
    const std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    std::string narrow;
    std::vector<Token> tokens;
    Action action;
    action.line = number;
    // The order matters: the tokenizer works on single bytes of code page 1252, and each later
    // step runs only if the one before it succeeded.
    Problem problem = Utf8ToCp1252(line, narrow);
    if (!problem) problem = Tokenize(narrow, tokens);
    if (!problem) problem = ParseAction(tokens, action);
    if (problem) return ReadError{number, std::move(*problem)};
    script.actions.push_back(std::move(action));
  }
  script.endLine = number + 1;
  return std::nullopt;
}

}  // namespace winlayer::script

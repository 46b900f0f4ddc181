/*
 * Holds the rules for a model's names and values and converts the values between their spelling in
 * the model file and the form sent over the wire. SpellValue goes towards the file and ValueOf
 * comes back from it, while CheckSpelling tests a text that was read. Strings pass through Narrow
 * and Widen, because the file side is code page 1252 and the wire side is wide.
 */
#include "HostModel.h"

#include <charconv>
#include <cmath>

#include "codepage/Cp1252.h"
#include "toolkit/ProToolkit.h"

namespace host {

namespace {

// Folds only the letters a to z, independent of the locale; accented letters must match byte for
// byte.
char Fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

template <typename T>
bool ParseWhole(std::string_view text, T& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  // from_chars stops at the first character it cannot use, so the end is compared as well: "12x"
  // is refused, and so are a leading blank and a plus sign.
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Without a precision, to_chars gives the shortest spelling that reads back as the same number, so
// a save loses nothing.
std::string SpellDouble(double d) {
  char buffer[64];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string();
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Fold(a[i]) != Fold(b[i])) return false;
  }
  return true;
}

// The pointer leads into params and is no longer valid once the vector grows.
HostParam* HostModel::Find(std::string_view name) {
  for (auto& p : params) {
    if (SameName(p.name, name)) return &p;
  }
  return nullptr;
}

bool IsValidName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameBytes) return false;
  // The length is given explicitly because the set contains a NUL, which would otherwise end it.
  return name.find_first_of(std::string_view(" \t\r\n\0", 5)) == std::string_view::npos;
}

std::string_view MenuOfKind(int kind) {
  switch (kind) {
    case PRO_MDL_ASSEMBLY: return "assembly";
    case PRO_MDL_PART: return "part";
    case PRO_MDL_DRAWING: return "drawing";
    default: return "";
  }
}

// Compares the exact spelling, lower case only, and uses the menu words as the single list of
// names.
int KindOfWord(std::string_view word) {
  for (int kind : {PRO_MDL_ASSEMBLY, PRO_MDL_PART, PRO_MDL_DRAWING}) {
    if (word == MenuOfKind(kind)) return kind;
  }
  return 0;
}

int OwnerItemId(int kind) {
  switch (kind) {
    case PRO_MDL_PART: return 11;
    case PRO_MDL_ASSEMBLY: return 12;
    case PRO_MDL_DRAWING: return 13;
    default: return 10;
  }
}

std::optional<std::string> SpellValue(const wire::Value& value) {
  switch (value.type) {
    case PRO_PARAM_STRING: {
      auto text = Narrow(value.s);
      // A line end would split the model file's line, and a NUL would make
      // a model file that the host refuses to open.
      if (!text || text->size() > kMaxStringBytes ||
          text->find_first_of(std::string_view("\n\0", 2)) != std::string::npos)
        return std::nullopt;
      return text;
    }
    case PRO_PARAM_DOUBLE:
      // NaN and infinity have to be refused here, since CheckSpelling would not accept them when
      // the file is read again.
      if (!std::isfinite(value.d)) return std::nullopt;
      return SpellDouble(value.d);
    case PRO_PARAM_INTEGER:
      return std::to_string(value.i);
    case PRO_PARAM_BOOLEAN:
      // Any value other than 0 is written as yes and comes back from ValueOf as 1.
      return std::string(value.i ? "yes" : "no");
    default:
      return std::nullopt;
  }
}

// Does not report a text that fails to parse, so the spelling should have passed CheckSpelling
// before.
wire::Value ValueOf(const HostParam& param) {
  wire::Value v;
  v.type = param.type;
  switch (param.type) {
    case PRO_PARAM_STRING: v.s = Widen(param.text); break;
    case PRO_PARAM_DOUBLE: ParseWhole(param.text, v.d); break;
    case PRO_PARAM_INTEGER: ParseWhole(param.text, v.i); break;
    case PRO_PARAM_BOOLEAN: v.i = param.text == "yes"; break;
    default: break;
  }
  return v;
}

std::string CheckSpelling(int type, std::string_view text) {
  std::string quoted = "'";
  quoted.append(text).append("'");
  switch (type) {
    case PRO_PARAM_STRING:
      // Only the length is tested for a string; its characters are not looked at.
      return text.size() > kMaxStringBytes ? "string value longer than 83 characters" : "";
    case PRO_PARAM_DOUBLE: {
      double d = 0;
      return ParseWhole(text, d) && std::isfinite(d) ? "" : quoted + " is not a number";
    }
    case PRO_PARAM_INTEGER: {
      int i = 0;
      return ParseWhole(text, i) ? "" : quoted + " is not an integer";
    }
    case PRO_PARAM_BOOLEAN:
      return text == "yes" || text == "no" ? "" : quoted + " is not yes or no";
    default:
      return "unknown value type";
  }
}

std::optional<std::string> Narrow(const std::wstring& wide) {
  std::string out;
  out.reserve(wide.size());
  for (wchar_t ch : wide) {
    unsigned char byte = cp1252::FromWide(ch);
    // FromWide also returns '?' for a character it cannot map, so only a '?' that was one in the
    // wide text is kept.
    if (byte == '?' && ch != L'?') return std::nullopt;
    out.push_back(static_cast<char>(byte));
  }
  return out;
}

std::wstring Widen(std::string_view narrow) {
  std::wstring out;
  out.reserve(narrow.size());
  for (char c : narrow) out.push_back(cp1252::ToWide(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace host

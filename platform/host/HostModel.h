#pragma once
// A model as the host holds it: its kind, its materials and its parameters,
// each value kept in the spelling of the model file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wire/Messages.h"

namespace host {

constexpr std::size_t kMaxNameBytes = 31;
constexpr std::size_t kMaxStringBytes = 83;

struct HostParam {
  std::string name;
  int type = 0;      // PRO_PARAM_STRING, _DOUBLE, _INTEGER or _BOOLEAN
  std::string text;  // the value as the model file spells it
};

struct HostModel {
  std::string path;       // as it was opened, for messages
  std::string kindToken;  // as the file spells it, so a save keeps it
  int kind = 0;
  std::vector<std::string> materials;
  std::vector<HostParam> params;

  // Parameter names compare without regard to case, as in the CAD system.
  HostParam* Find(std::string_view name);
};

bool SameName(std::string_view a, std::string_view b);

// A name: 1 to 31 bytes, none of them blank, tab, line end or NUL.
bool IsValidName(std::string_view name);

// The menu that the host shows for a model kind; empty for other kinds.
std::string_view MenuOfKind(int kind);
// The model kind of a word of the model file, or 0.
int KindOfWord(std::string_view word);
// The id of the item that owns a model's parameters.
int OwnerItemId(int kind);

// The value spelled for the model file, or nothing when the type is none
// of the four or the value cannot be written there.
std::optional<std::string> SpellValue(const wire::Value& value);
// The value of a parameter as the toolkit hands it out.
wire::Value ValueOf(const HostParam& param);
// Checks the spelling of a value as read from a file; an error text or "".
std::string CheckSpelling(int type, std::string_view text);

// Wide text to code page 1252 and back; nothing when a character has no
// byte in the code page.
std::optional<std::string> Narrow(const std::wstring& wide);
std::wstring Widen(std::string_view narrow);

}  // namespace host

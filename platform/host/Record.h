#pragma once
// The host's record: one line for each request and its answer, and one for
// each event it sends the program, appended to the file that PROE_RECORD
// names. For example
//   MenuFileRegister menu="part" file="part.mnu" -> status=0 id=1
//   ParameterValueGet item={model=1 type=2 id=11} name="PART_NO" -> status=0 value=string "A-100"
// Texts are quoted, in UTF-8, with \" \\ and \xNN for control bytes.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "wire/Messages.h"

namespace host {

class Record {
 public:
  Record() = default;
  ~Record();
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;

  // Opens the file that PROE_RECORD names; without it nothing is recorded.
  bool OpenFromEnvironment(std::string& error);
  void Line(const std::string& line);

 private:
  std::FILE* m_file = nullptr;
};

std::string FormatField(std::int32_t v);
std::string FormatField(double v);
std::string FormatField(const std::string& v);
std::string FormatField(const std::wstring& v);
std::string FormatField(const std::vector<std::wstring>& v);
std::string FormatField(const wire::Value& v);

// "name=value ..." of a message's fields, in their order.
template <typename S>
std::string FormatFields(const S& fields) {
  std::string out;
  std::string_view names = S::kFieldNames;
  std::apply(
      [&](const auto&... f) {
        [[maybe_unused]] auto one = [&](const auto& field) {
          std::size_t comma = names.find(',');
          std::string_view name = names.substr(0, comma);
          names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
          while (!names.empty() && names.front() == ' ') names.remove_prefix(1);
          if (!out.empty()) out += ' ';
          out += std::string(name) + "=";
          if constexpr (requires { field.Tie(); } && !std::is_same_v<std::decay_t<decltype(field)>, wire::Value>) {
            out += '{';
            out += FormatFields(field);
            out += '}';
          } else {
            out += FormatField(field);
          }
        };
        (one(f), ...);
      },
      fields.Tie());
  return out;
}

// The record line of a message, and of a request with its answer.
template <typename M>
std::string FormatMessage(const M& message) {
  std::string fields = FormatFields(message);
  return std::string(wire::MessageTraits<M>::kName) + (fields.empty() ? "" : " " + fields);
}

}  // namespace host

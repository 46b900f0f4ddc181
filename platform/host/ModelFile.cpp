#include "ModelFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "TextLines.h"
#include "toolkit/ProToolkit.h"

namespace host {

namespace {

struct ValueKeyword {
  std::string_view word;
  int type;
};
constexpr ValueKeyword kValueKeywords[] = {
    {"string", PRO_PARAM_STRING},
    {"double", PRO_PARAM_DOUBLE},
    {"integer", PRO_PARAM_INTEGER},
    {"bool", PRO_PARAM_BOOLEAN},
};

std::string_view KeywordOf(int type) {
  for (const auto& k : kValueKeywords) {
    if (k.type == type) return k.word;
  }
  return "?";
}

bool IsNumber(std::string_view s) {
  if (s.empty()) return false;
  std::size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size() || s.size() - i > 9) return false;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
  }
  return true;
}

// Splits "word rest" at its first blank; rest is empty without one.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view line) {
  std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return {line, {}};
  return {line.substr(0, blank), line.substr(blank + 1)};
}

class Parser {
 public:
  explicit Parser(HostModel& model) : m_model(model) {}

  // One item line; an error text or "".
  std::string Item(std::string_view line) {
    auto [keyword, rest] = SplitWord(line);
    if (keyword == "kind") return Kind(rest);
    if (!m_hasKind) return "the first item must be the kind";
    if (keyword == "material") return Material(rest);
    for (const auto& k : kValueKeywords) {
      if (keyword == k.word) return Param(k.type, rest);
    }
    return "unknown item '" + std::string(keyword) + "'";
  }
  bool HasKind() const { return m_hasKind; }

 private:
  std::string Kind(std::string_view word) {
    if (m_hasKind) return "a second kind";
    int kind = KindOfWord(word);
    if (kind == 0 && IsNumber(word)) kind = std::stoi(std::string(word));
    if (kind == 0) return "unknown kind '" + std::string(word) + "'";
    m_hasKind = true;
    m_model.kind = kind;
    m_model.kindToken = word;
    return "";
  }

  std::string Material(std::string_view name) {
    if (m_model.kind != PRO_MDL_PART) return "materials belong to parts only";
    if (std::string error = CheckName(name); !error.empty()) return error;
    m_model.materials.emplace_back(name);
    return "";
  }

  std::string Param(int type, std::string_view rest) {
    auto [name, value] = SplitWord(rest);
    if (std::string error = CheckName(name); !error.empty()) return error;
    if (m_model.Find(name)) return "parameter '" + std::string(name) + "' appears twice";
    if (std::string error = CheckSpelling(type, value); !error.empty()) return error;
    m_model.params.push_back(HostParam{std::string(name), type, std::string(value)});
    return "";
  }

  static std::string CheckName(std::string_view name) {
    if (name.empty()) return "missing name";
    if (name.size() > kMaxNameBytes) return "name '" + std::string(name) + "' is longer than 31 characters";
    if (!IsValidName(name)) return "name '" + std::string(name) + "' holds a blank or a control character";
    return "";
  }

  HostModel& m_model;
  bool m_hasKind = false;
};

// A model file is a regular file of at most 64 MiB. Anything else (a
// folder, a device, a FIFO) is refused at once: without O_NONBLOCK the open
// of a FIFO would wait for a writer, and a device may never end.
constexpr off_t kMaxModelBytes = off_t{64} << 20;

bool ReadWholeFile(const std::string& path, std::string& text, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot open model file '" + path + "': " + std::strerror(errno);
    return false;
  }
  struct stat info;
  std::string reason;
  if (::fstat(fd, &info) != 0) reason = std::strerror(errno);
  else if (!S_ISREG(info.st_mode)) reason = "it is not a regular file";
  else if (info.st_size > kMaxModelBytes) reason = "it is larger than 64 MiB";
  ssize_t got = 0;
  // The size is checked again as the file is read, in case it grows meanwhile.
  char buffer[65536];
  while (reason.empty() && (got = ::read(fd, buffer, sizeof buffer)) > 0) {
    text.append(buffer, static_cast<std::size_t>(got));
    if (static_cast<off_t>(text.size()) > kMaxModelBytes) reason = "it is larger than 64 MiB";
  }
  const int readError = got < 0 ? errno : 0;
  ::close(fd);
  if (readError != 0) {
    error = "cannot read model file '" + path + "': " + std::strerror(readError);
    return false;
  }
  if (reason.empty()) return true;
  error = "cannot open model file '" + path + "': " + reason;
  return false;
}

}  // namespace

bool ParseModel(std::string_view name, std::string_view text, HostModel& model, std::string& error) {
  HostModel parsed;
  Parser parser(parsed);
  const std::vector<std::string_view> lines = Lines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (Trim(line).empty() || line[0] == '#') continue;
    std::string reason = line.find('\0') != std::string_view::npos ? "the line holds a NUL byte" : parser.Item(line);
    if (!reason.empty()) {
      error = LineError(name, static_cast<int>(i + 1), reason);
      return false;
    }
  }
  if (!parser.HasKind()) {
    error = LineError(name, static_cast<int>(lines.size()) + 1, "expected the kind, got the end of the file");
    return false;
  }
  parsed.path = model.path;
  model = std::move(parsed);
  return true;
}

bool ReadModelFile(const std::string& path, HostModel& model, std::string& error) {
  std::string text;
  if (!ReadWholeFile(path, text, error)) return false;
  model.path = path;
  return ParseModel(path, text, model, error);
}

std::string FormatModel(const HostModel& model) {
  std::string out = "kind " + model.kindToken + "\n";
  for (const auto& m : model.materials) out += "material " + m + "\n";
  for (const auto& p : model.params) {
    out += std::string(KeywordOf(p.type)) + " " + p.name + " " + p.text + "\n";
  }
  return out;
}

}  // namespace host

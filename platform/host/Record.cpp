#include "Record.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "codepage/Cp1252.h"
#include "toolkit/ProToolkit.h"

namespace host {

namespace {

void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Quote(const std::wstring& text) {
  std::string out = "\"";
  for (wchar_t wc : text) {
    const auto cp = static_cast<std::uint32_t>(wc);
    if (cp == '"' || cp == '\\') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp < 0x20 || cp == 0x7F || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) {
      char hex[16];
      std::snprintf(hex, sizeof hex, cp < 0x100 ? "\\x%02X" : "\\u{%X}", cp);
      out += hex;
    } else {
      AppendUtf8(out, cp);
    }
  }
  return out + "\"";
}

}  // namespace

Record::~Record() {
  if (m_file) std::fclose(m_file);
}

bool Record::OpenFromEnvironment(std::string& error) {
  const char* path = std::getenv("PROE_RECORD");
  if (!path || !*path) return true;
  m_file = std::fopen(path, "a");
  if (m_file) return true;
  error = std::string("cannot open the record file '") + path + "': " + std::strerror(errno);
  return false;
}

void Record::Line(const std::string& line) {
  if (!m_file) return;
  std::fputs(line.c_str(), m_file);
  std::fputc('\n', m_file);
  std::fflush(m_file);
}

std::string FormatField(std::int32_t v) { return std::to_string(v); }

std::string FormatField(double v) {
  char buffer[64];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, ptr) : "?";
}

std::string FormatField(const std::string& v) {
  std::wstring wide;
  for (char c : v) wide.push_back(cp1252::ToWide(static_cast<unsigned char>(c)));
  return Quote(wide);
}

std::string FormatField(const std::wstring& v) { return Quote(v); }

std::string FormatField(const std::vector<std::wstring>& v) {
  std::string out = "[";
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i) out += ' ';
    out += Quote(v[i]);
  }
  return out + "]";
}

std::string FormatField(const wire::Value& v) {
  switch (v.type) {
    case PRO_PARAM_STRING: return "string " + Quote(v.s);
    case PRO_PARAM_DOUBLE: return "double " + FormatField(v.d);
    case PRO_PARAM_INTEGER: return "integer " + std::to_string(v.i);
    case PRO_PARAM_BOOLEAN: return std::string("bool ") + (v.i ? "yes" : "no");
    default: return "type " + std::to_string(v.type);
  }
}

}  // namespace host

#include "wire/Codec.h"

#include <bit>
#include <cstring>

namespace wire {

void Writer::PutU32(std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) m_bytes.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Writer::Put(std::int32_t v) { PutU32(static_cast<std::uint32_t>(v)); }

void Writer::Put(double v) {
  auto bits = std::bit_cast<std::uint64_t>(v);
  PutU32(static_cast<std::uint32_t>(bits));
  PutU32(static_cast<std::uint32_t>(bits >> 32));
}

void Writer::Put(const std::string& v) {
  PutU32(static_cast<std::uint32_t>(v.size()));
  m_bytes.insert(m_bytes.end(), v.begin(), v.end());
}

void Writer::Put(const std::wstring& v) {
  PutU32(static_cast<std::uint32_t>(v.size()));
  for (wchar_t ch : v) PutU32(static_cast<std::uint32_t>(ch));
}

void Writer::Put(const std::vector<std::wstring>& v) {
  PutU32(static_cast<std::uint32_t>(v.size()));
  for (const auto& s : v) Put(s);
}

bool Reader::GetU32(std::uint32_t& v) {
  if (m_bytes.size() - m_pos < 4) return false;
  v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(m_bytes[m_pos + i]) << (8 * i);
  m_pos += 4;
  return true;
}

bool Reader::Get(std::int32_t& v) {
  std::uint32_t u;
  if (!GetU32(u)) return false;
  v = static_cast<std::int32_t>(u);
  return true;
}

bool Reader::Get(double& v) {
  std::uint32_t lo, hi;
  if (!GetU32(lo) || !GetU32(hi)) return false;
  v = std::bit_cast<double>(static_cast<std::uint64_t>(hi) << 32 | lo);
  return true;
}

bool Reader::Get(std::string& v) {
  std::uint32_t n;
  if (!GetU32(n) || m_bytes.size() - m_pos < n) return false;
  v.assign(reinterpret_cast<const char*>(m_bytes.data() + m_pos), n);
  m_pos += n;
  return true;
}

bool Reader::Get(std::wstring& v) {
  std::uint32_t n;
  if (!GetU32(n) || (m_bytes.size() - m_pos) / 4 < n) return false;
  v.clear();
  v.reserve(n);
  for (std::uint32_t i = 0; i < n; ++i) {
    std::uint32_t ch = 0;
    if (!GetU32(ch)) return false;
    v.push_back(static_cast<wchar_t>(ch));
  }
  return true;
}

bool Reader::Get(std::vector<std::wstring>& v) {
  std::uint32_t n;
  // Each text takes at least its 4-byte length.
  if (!GetU32(n) || (m_bytes.size() - m_pos) / 4 < n) return false;
  v.assign(n, std::wstring());
  for (auto& s : v) {
    if (!Get(s)) return false;
  }
  return true;
}

namespace {

template <typename M>
std::optional<AnyMessage> DecodeAs(const Frame& frame) {
  M message;
  Reader r(frame.payload);
  if (!r.Get(message) || !r.AtEnd()) return std::nullopt;
  return AnyMessage(std::move(message));
}

}  // namespace

std::optional<AnyMessage> Decode(const Frame& frame) {
  switch (frame.id) {
#define WIRE_DECODE(name, dir, reply) \
  case MessageId::name:               \
    return DecodeAs<name>(frame);
    WIRE_MESSAGES(WIRE_DECODE)
#undef WIRE_DECODE
    case MessageId::kNone:
      break;
  }
  return std::nullopt;
}

std::string_view MessageName(MessageId id) {
  switch (id) {
#define WIRE_NAME(name, dir, reply) \
  case MessageId::name:             \
    return #name;
    WIRE_MESSAGES(WIRE_NAME)
#undef WIRE_NAME
    case MessageId::kNone:
      break;
  }
  return "?";
}

}  // namespace wire

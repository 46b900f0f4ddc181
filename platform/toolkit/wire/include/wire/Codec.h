#pragma once
// Byte encoding of the messages of Messages.h. Numbers are little-endian,
// texts carry their length first, wide texts one 32-bit code unit per
// character. A frame is the message id and its fields; the channel adds the
// length in front.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "wire/Messages.h"

namespace wire {

struct Frame {
  MessageId id = MessageId::kNone;
  std::vector<std::uint8_t> payload;
};

// Any one message, as decoded from a frame.
using AnyMessage = std::variant<
#define WIRE_VARIANT(name, dir, reply) name,
    WIRE_MESSAGES(WIRE_VARIANT)
#undef WIRE_VARIANT
        NoReply>;

class Writer {
 public:
  void Put(std::int32_t v);
  void Put(double v);
  void Put(const std::string& v);
  void Put(const std::wstring& v);
  void Put(const std::vector<std::wstring>& v);
  template <typename S, typename = decltype(std::declval<const S&>().Tie())>
  void Put(const S& fields) {
    std::apply([this](const auto&... f) { (Put(f), ...); }, fields.Tie());
  }
  std::vector<std::uint8_t>& Bytes() { return m_bytes; }

 private:
  void PutU32(std::uint32_t v);
  std::vector<std::uint8_t> m_bytes;
};

// Reads fields back; any read past the end, or a count that the bytes left
// cannot hold, fails the whole decode.
class Reader {
 public:
  explicit Reader(const std::vector<std::uint8_t>& bytes) : m_bytes(bytes) {}
  bool Get(std::int32_t& v);
  bool Get(double& v);
  bool Get(std::string& v);
  bool Get(std::wstring& v);
  bool Get(std::vector<std::wstring>& v);
  template <typename S, typename = decltype(std::declval<S&>().Tie())>
  bool Get(S& fields) {
    return std::apply([this](auto&... f) { return (Get(f) && ...); }, fields.Tie());
  }
  bool AtEnd() const { return m_pos == m_bytes.size(); }

 private:
  bool GetU32(std::uint32_t& v);
  const std::vector<std::uint8_t>& m_bytes;
  std::size_t m_pos = 0;
};

inline MessageId IdOf(const AnyMessage& message) {
  return std::visit(
      [](const auto& m) {
        using M = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<M, NoReply>) {
          return MessageId::kNone;
        } else {
          return MessageTraits<M>::kId;
        }
      },
      message);
}

template <typename M>
Frame Encode(const M& message) {
  Writer w;
  w.Put(message);
  return Frame{MessageTraits<M>::kId, std::move(w.Bytes())};
}

// The message a frame holds; nothing when its id is unknown or its fields
// do not decode exactly.
std::optional<AnyMessage> Decode(const Frame& frame);

}  // namespace wire

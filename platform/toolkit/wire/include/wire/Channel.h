#pragma once
// One end of the connection: frames are read from one descriptor and
// written to the other. Each frame is its length (4 bytes), the message id
// (2 bytes) and the fields.
#include <cstdint>

#include "wire/Codec.h"

namespace wire {

class Channel {
 public:
  // Takes ownership of both descriptors.
  Channel(int readFd, int writeFd);
  ~Channel();
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  enum class Result { kMessage, kTimeout, kClosed };

  // False once the other end is gone.
  bool Send(const Frame& frame);
  template <typename M>
  bool Send(const M& message) {
    return Send(Encode(message));
  }

  // Waits up to timeoutMs (-1: without limit) for the start of a frame and
  // then reads it whole. A frame that breaks the format counts as closed:
  // nothing after it can be trusted.
  Result Receive(int timeoutMs, Frame& frame);

  int ReadFd() const { return m_readFd; }

 private:
  bool ReadExactly(std::uint8_t* data, std::size_t size);
  int m_readFd;
  int m_writeFd;
};

// A frame larger than this is refused as broken.
constexpr std::uint32_t kMaxFrameBytes = 16u << 20;

}  // namespace wire

#include "wire/Channel.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

#include <chrono>

namespace wire {

Channel::Channel(int readFd, int writeFd) : m_readFd(readFd), m_writeFd(writeFd) {}

Channel::~Channel() {
  if (m_readFd >= 0) close(m_readFd);
  if (m_writeFd >= 0 && m_writeFd != m_readFd) close(m_writeFd);
}

bool Channel::Send(const Frame& frame) {
  const std::uint32_t length = static_cast<std::uint32_t>(frame.payload.size() + 2);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(length + 4);
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(length >> shift));
  const auto id = static_cast<std::uint16_t>(frame.id);
  bytes.push_back(static_cast<std::uint8_t>(id));
  bytes.push_back(static_cast<std::uint8_t>(id >> 8));
  bytes.insert(bytes.end(), frame.payload.begin(), frame.payload.end());
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(m_writeFd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool Channel::ReadExactly(std::uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = read(m_readFd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

namespace {

// Polls for input, restarting after signals with the time that is left.
bool WaitReadable(int fd, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    int wait = timeoutMs;
    if (timeoutMs >= 0) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      wait = left > 0 ? static_cast<int>(left) : 0;
    }
    int n = poll(&p, 1, wait);
    if (n > 0) return true;  // data, or the hang-up that read reports as the end
    if (n == 0) return false;
    if (errno != EINTR) return true;  // let the read report the fault
  }
}

}  // namespace

Channel::Result Channel::Receive(int timeoutMs, Frame& frame) {
  if (!WaitReadable(m_readFd, timeoutMs)) return Result::kTimeout;
  std::uint8_t head[6];
  if (!ReadExactly(head, sizeof head)) return Result::kClosed;
  std::uint32_t length = 0;
  for (int i = 0; i < 4; ++i) length |= static_cast<std::uint32_t>(head[i]) << (8 * i);
  if (length < 2 || length > kMaxFrameBytes) return Result::kClosed;
  frame.id = static_cast<MessageId>(head[4] | head[5] << 8);
  frame.payload.assign(length - 2, 0);
  if (!frame.payload.empty() && !ReadExactly(frame.payload.data(), frame.payload.size())) {
    return Result::kClosed;
  }
  return Result::kMessage;
}

}  // namespace wire

/*
 * Two wire::Channel objects talk over a crossed pair of pipes inside one process. The fixture
 * builds both ends and keeps one raw write descriptor, so a test can send whole frames through
 * right_ or hand-made bytes past it. left_ then shows how Receive tells a timeout, a message and a
 * closed channel apart.
 */
#include "wire/Channel.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <memory>

namespace {

class ChannelPair : public ::testing::Test {
 protected:
  void SetUp() override {
    // A write to a pipe without a reader raises SIGPIPE, which by default kills the process before
    // Send can return false.
    signal(SIGPIPE, SIG_IGN);
    int a[2], b[2];
    ASSERT_EQ(pipe(a), 0);
    ASSERT_EQ(pipe(b), 0);
    left_ = std::make_unique<wire::Channel>(a[0], b[1]);
    right_ = std::make_unique<wire::Channel>(b[0], a[1]);
    rightWriteFd_ = a[1];
  }
  std::unique_ptr<wire::Channel> left_, right_;
  int rightWriteFd_ = -1;
};

TEST_F(ChannelPair, CarriesFramesAndReportsTimeoutAndClose) {
  wire::Frame frame;
  EXPECT_EQ(left_->Receive(10, frame), wire::Channel::Result::kTimeout);
  ASSERT_TRUE(right_->Send(wire::Hello{}));
  ASSERT_EQ(left_->Receive(1000, frame), wire::Channel::Result::kMessage);
  EXPECT_EQ(frame.id, wire::MessageId::Hello);
  right_.reset();
  EXPECT_EQ(left_->Receive(1000, frame), wire::Channel::Result::kClosed);
  EXPECT_FALSE(left_->Send(wire::Ready{})) << "nobody reads any more";
}

TEST_F(ChannelPair, AFrameCutShortCountsAsClosed) {
  const std::uint8_t head[] = {50, 0, 0, 0, 1, 0, 7};  // 50 bytes announced, 3 sent
  ASSERT_EQ(write(rightWriteFd_, head, sizeof head), static_cast<ssize_t>(sizeof head));
  right_.reset();
  wire::Frame frame;
  EXPECT_EQ(left_->Receive(1000, frame), wire::Channel::Result::kClosed);
}

TEST_F(ChannelPair, AnOversizedFrameCountsAsClosed) {
  // The length bytes read, lowest first, as 0x7FFFFFFF. right_ stays open here, so kClosed must
  // come from that length and not from the end of the pipe.
  const std::uint8_t head[] = {0xFF, 0xFF, 0xFF, 0x7F, 1, 0};
  ASSERT_EQ(write(rightWriteFd_, head, sizeof head), static_cast<ssize_t>(sizeof head));
  wire::Frame frame;
  EXPECT_EQ(left_->Receive(1000, frame), wire::Channel::Result::kClosed);
}

}  // namespace

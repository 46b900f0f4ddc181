/*
 * Messages are encoded into frames and decoded again, and damaged frames must be refused. Decode
 * gives an optional variant, so a test first checks that there is a message and then asks for its
 * type. The pairing of requests with replies is checked at compile time.
 */
#include <gtest/gtest.h>

#include "wire/Codec.h"

namespace {

TEST(WireCodec, MessagesComeBackAsTheyWent) {
  wire::ParameterCreate sent{{3, 2, 11}, L"PART_NO \u20AC", {51, 0, 0, L"A-100 \u00E9"}};
  auto decoded = wire::Decode(wire::Encode(sent));
  ASSERT_TRUE(decoded);
  auto* got = std::get_if<wire::ParameterCreate>(&*decoded);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->item.model, 3);
  EXPECT_EQ(got->item.id, 11);
  EXPECT_EQ(got->name, L"PART_NO \u20AC");
  EXPECT_EQ(got->value.s, L"A-100 \u00E9");

  // The empty text in the middle must keep its place, or the names after it would shift.
  wire::NamesReply names{0, {L"STEEL", L"", L"BRASS"}};
  decoded = wire::Decode(wire::Encode(names));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(std::get<wire::NamesReply>(*decoded).names, names.names);

  // Compared for exact equality, so the double must cross without rounding, as it would not
  // through short decimal text.
  wire::ValueReply value{0, {50, -2.5e-3, 0, L""}};
  decoded = wire::Decode(wire::Encode(value));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(std::get<wire::ValueReply>(*decoded).value.d, -2.5e-3);
}

TEST(WireCodec, RefusesFramesThatDoNotDecodeExactly) {
  // One good frame serves three damaged copies: a byte too few, a byte too many, and an unknown
  // id. The spare byte matters because Decode must use up the whole payload.
  wire::Frame frame = wire::Encode(wire::Pick{"part", "QUORVEL", 1});
  wire::Frame shorter = frame;
  shorter.payload.pop_back();
  EXPECT_FALSE(wire::Decode(shorter));
  wire::Frame longer = frame;
  longer.payload.push_back(0);
  EXPECT_FALSE(wire::Decode(longer));
  wire::Frame unknown = frame;
  unknown.id = static_cast<wire::MessageId>(999);
  EXPECT_FALSE(wire::Decode(unknown));
  // A count of texts that the bytes left cannot hold.
  wire::Frame huge{wire::MessageId::NamesReply, {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}};
  // The first four bytes are the status 0, the next four the count 0x7FFFFFFF, and no byte follows
  // for even one text.
  EXPECT_FALSE(wire::Decode(huge));
}

TEST(WireCodec, RepliesAreDeclaredWithTheirRequests) {
  // A wrong pairing stops the build here, before a test can run.
  static_assert(std::is_same_v<wire::ReplyOf<wire::MdlCurrentGet>, wire::ModelReply>);
  static_assert(std::is_same_v<wire::ReplyOf<wire::Pick>, wire::ActionDone>);
  static_assert(wire::kIsRequest<wire::ParameterVisit>);
  static_assert(!wire::kIsRequest<wire::Ready>);
  EXPECT_EQ(wire::MessageName(wire::MessageId::MdlSave), "MdlSave");
}

}  // namespace

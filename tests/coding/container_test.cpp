// The container's layout, byte for byte, on files small enough to work out by
// hand, and the decoder's refusal of every damaged copy of one.
#include "coding/container.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Of(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Appends `count` zero bytes.
void Zeros(Bytes& bytes, std::size_t count) { bytes.insert(bytes.end(), count, 0); }

CodeLengths AbracadabraLengths() {
  // The tree of a5 b2 r2 c1 d1, as huffdump --codes shows it: a 0,
  // b 10, d 1100, c 1101, r 111.
  CodeLengths lengths = NoCodes();
  lengths['a'] = 1;
  lengths['b'] = 2;
  lengths['c'] = 4;
  lengths['d'] = 4;
  lengths['r'] = 3;
  return lengths;
}

// "abracadabra" with the tree's lengths, worked out by hand:
//   canonical codes, in (length, value) order: a 0, b 10, r 110, c 1110,
//   d 1111;
//   11 bytes make four segments of 3, 3, 3 and 2: "abr" "aca" "dab" "ra";
//   their streams, first bit in bit 7, zeros to the byte's end:
//     abr = 0 10 110    -> 0101 1000 = 58
//     aca = 0 1110 0    -> 0111 0000 = 70
//     dab = 1111 0 10   -> 1111 0100 = F4
//     ra  = 110 0       -> 1100 0000 = C0
Bytes AbracadabraEncoded() {
  Bytes b = {'H', 'U', 'F', 'D', 1};
  const Bytes length = {11, 0, 0, 0, 0, 0, 0, 0};
  b.insert(b.end(), length.begin(), length.end());
  // CRC-32 of "abracadabra" is 0x17EAF9B7, little-endian.
  const Bytes crc = {0xB7, 0xF9, 0xEA, 0x17};
  b.insert(b.end(), crc.begin(), crc.end());
  // The bitmap: a b c d = 0x61..0x64 are bits 1-4 of byte 12; r = 0x72 is
  // bit 2 of byte 14.
  Zeros(b, 12);
  b.push_back(0x1E);
  b.push_back(0x00);
  b.push_back(0x04);
  Zeros(b, 17);
  // Lengths in value order: a b c d r.
  const Bytes lengths = {1, 2, 4, 4, 3};
  b.insert(b.end(), lengths.begin(), lengths.end());
  // Streams 0-2 are one byte each; stream 3 is the rest.
  for (int k = 0; k < 3; ++k) {
    b.push_back(1);
    Zeros(b, 7);
  }
  const Bytes streams = {0x58, 0x70, 0xF4, 0xC0};
  b.insert(b.end(), streams.begin(), streams.end());
  return b;
}

TEST(ContainerLayoutTest, AbracadabraIsEncodedAsWorkedOutByHand) {
  const Bytes input = Of("abracadabra");
  const Bytes expected = AbracadabraEncoded();
  EXPECT_EQ(EncodeContainer(input.data(), input.size(), AbracadabraLengths()), expected);
  Bytes decoded;
  const auto damage = DecodeContainer(expected.data(), expected.size(), decoded);
  EXPECT_FALSE(damage.has_value()) << *damage;
  EXPECT_EQ(decoded, input);
}

// One value: its code is empty, so there is neither a stream nor a table of
// stream lengths; the length byte is 0.
TEST(ContainerLayoutTest, OneValueHasAnEmptyCodeAndNoStream) {
  const Bytes input = Of("zzz");
  CodeLengths lengths = NoCodes();
  lengths['z'] = 0;
  Bytes expected = {'H', 'U', 'F', 'D', 1, 3, 0, 0, 0, 0, 0, 0, 0, 0xCA, 0x3D, 0x27, 0xC3};
  Zeros(expected, 15);
  expected.push_back(0x04);  // 'z' = 0x7A: bit 2 of byte 15.
  Zeros(expected, 16);
  expected.push_back(0);  // its code length
  EXPECT_EQ(EncodeContainer(input.data(), input.size(), lengths), expected);
}

TEST(ContainerLayoutTest, EmptyInputIsTheHeaderAlone) {
  Bytes expected = {'H', 'U', 'F', 'D', 1};
  Zeros(expected, 8 + 4 + 32);  // length 0, CRC-32 0, no values
  EXPECT_EQ(EncodeContainer(nullptr, 0, NoCodes()), expected);
}

// No single flipped bit and no shortened copy of a valid file decodes: the
// header's checks, the streams' ends and the CRC-32 between them catch
// every one.
TEST(ContainerDamageTest, EveryFlippedBitAndEveryTruncationIsRefused) {
  const Bytes good = AbracadabraEncoded();
  Bytes decoded;
  for (std::size_t bit = 0; bit < 8 * good.size(); ++bit) {
    Bytes bad = good;
    bad[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
    EXPECT_TRUE(DecodeContainer(bad.data(), bad.size(), decoded).has_value()) << "bit " << bit;
  }
  for (std::size_t size = 0; size < good.size(); ++size) {
    EXPECT_TRUE(DecodeContainer(good.data(), size, decoded).has_value()) << size << " bytes";
  }
}

TEST(ContainerDamageTest, OriginalLengthBeyondTheLimitIsRefusedUnread) {
  const Bytes input(5000, 'q');
  CodeLengths lengths = NoCodes();
  lengths['q'] = 0;
  const Bytes encoded = EncodeContainer(input.data(), input.size(), lengths);
  Bytes decoded;
  EXPECT_TRUE(DecodeContainer(encoded.data(), encoded.size(), decoded, 4999).has_value());
  EXPECT_FALSE(DecodeContainer(encoded.data(), encoded.size(), decoded, 5000).has_value());
  EXPECT_EQ(decoded, input);
}

}  // namespace

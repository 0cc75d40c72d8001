// Writes a bit stream most significant bit first: the first bit written is
// bit 7 of the first byte. Bits gather in a 64-bit word, left-aligned, and
// go out eight bytes at a time; only whole bytes advance the output.
#pragma once

#include <cstdint>

#include "coding/byte_order.h"

class BitWriter {
 public:
  // Bits that Put may add between two Flush calls.
  static constexpr int kRoomAfterFlush = 56;

  // REQUIRES: `out` stays writable for 8 bytes past every byte the stream
  // will end up holding.
  explicit BitWriter(std::uint8_t* out) : out_(out) {}

  // Appends the low `length` bits of `code`, its most significant first.
  // REQUIRES: 1 <= length, code < 2^length, and at most kRoomAfterFlush bits
  // put since the last Flush.
  void Put(std::uint64_t code, int length) {
    free_ -= length;
    bits_ |= code << free_;
  }

  // Moves the whole bytes gathered so far to the output.
  void Flush() {
    StoreBigEndian64(out_, bits_);
    const int whole = (64 - free_) & ~7;
    out_ += whole >> 3;
    bits_ <<= whole;
    free_ += whole;
  }

  // Flushes, then ends the stream on a byte boundary: the bits that fill the
  // last byte are zero. Returns the end of the stream.
  std::uint8_t* Finish() {
    Flush();
    if (free_ < 64) {
      ++out_;  // Flush stored it already, zero-padded.
      free_ = 64;
      bits_ = 0;
    }
    return out_;
  }

  std::uint8_t* position() const { return out_; }
  // Points the writer at a moved buffer; `out` is where position() now is.
  void Rebase(std::uint8_t* out) { out_ = out; }

 private:
  std::uint8_t* out_;
  std::uint64_t bits_ = 0;
  // 64 less the bits in bits_ not yet moved out; above 56 after Flush.
  int free_ = 64;
};

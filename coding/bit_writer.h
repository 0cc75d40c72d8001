// Writes a bit stream most significant bit first: the first bit written is
// bit 7 of the first byte. Bits gather in a 64-bit word from its top down,
// and go out eight bytes at a time; only whole bytes advance the output.
#pragma once

#include <cstdint>

#include "coding/byte_order.h"

class BitWriter {
 public:
  // Bits that Put may add between two Flush calls.
  static constexpr unsigned kRoomAfterFlush = 56;

  // REQUIRES: `out` stays writable for 8 bytes past every byte the stream
  // will end up holding.
  explicit BitWriter(std::uint8_t* out) : out_(out) {}

  // Appends the code in the top `length` bits of `aligned`, whose other
  // bits are zero.
  // REQUIRES: 1 <= length <= kRoomAfterFlush. When more than
  // kRoomAfterFlush bits are put between two Flush calls, the writer may be
  // Overfull, and its bits are then wrong: it must be set back to a copy
  // taken after the last Flush.
  void Put(std::uint64_t aligned, std::uint64_t length) {
    bits_ |= aligned >> (used_ & 63);
    used_ += length;
  }

  // Whether the bits put since the last Flush overran the word: Flush
  // moves at most 63 bits.
  bool Overfull() const { return used_ > 63; }

  // Moves the whole bytes gathered so far to the output.
  void Flush() {
    StoreBigEndian64(out_, bits_);
    out_ += used_ >> 3;
    bits_ <<= used_ & ~std::uint64_t{7};
    used_ &= 7;
  }

  // Flushes, then ends the stream on a byte boundary: the bits that fill the
  // last byte are zero. Returns the end of the stream.
  std::uint8_t* Finish() {
    Flush();
    if (used_ > 0) {
      ++out_;  // Flush stored it already, zero-padded.
      used_ = 0;
      bits_ = 0;
    }
    return out_;
  }

  // Tells the compiler that the writer's state lives in registers here, and
  // that each code's work is to be done in turn: without it, GCC hoists the
  // loads of a whole group of codes ahead and spills what they displace.
  void Pin() {
#if defined(__GNUC__)
    asm("" : "+r"(bits_), "+r"(used_));
#endif
  }

  std::uint8_t* position() const { return out_; }
  // Points the writer at a moved buffer; `out` is where position() now is.
  void Rebase(std::uint8_t* out) { out_ = out; }

 private:
  std::uint8_t* out_;
  std::uint64_t bits_ = 0;
  // The bits in bits_ not yet moved out; at most 7 after Flush.
  std::uint64_t used_ = 0;
};

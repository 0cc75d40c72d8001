// The stream coders of format version 2: any input, of any length and read
// once, coded block by block on a fixed pool of threads, in memory that
// does not grow with the input, and written out in order as each block is
// finished.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "coding/block_format.h"
#include "coding/byte_io.h"
#include "coding/code_lengths.h"

// With one thread the blocks are coded on the caller's own thread, between
// its reads and writes, one block at a time; with more, a pool of that many
// threads codes them while the caller reads and writes, with two blocks
// more than threads in memory.
inline int PoolThreads(int threads) { return threads == 1 ? 0 : threads; }
inline std::size_t SlotsFor(int threads) {
  return threads == 1 ? 1 : static_cast<std::size_t>(threads) + 2;
}

struct BlockStreamOptions {
  // REQUIRES: kMinBlockSize <= blockSize <= kMaxBlockSize.
  std::size_t blockSize = kDefaultBlockSize;
  // REQUIRES: threads >= 1.
  int threads = 1;
};

// The code of one block: lengths that CheckCodeLengths accepts and that
// give every byte of data[0..size) a code. It may be called on several
// threads at once, and may throw to stop the coding.
using ChooseBlockCode = std::function<CodeLengths(const std::uint8_t* data, std::size_t size)>;

// Encodes all that `source` gives into `sink`: the header, the blocks in
// order (each record written once it is finished; a block whose code is the
// previous block's says so instead of repeating it), and the end record.
// The output is the same for any number of threads. Holds SlotsFor(threads)
// blocks in memory at a time. What `source`, `sink` or `choose`
// throw is thrown on, once every thread has stopped.
void EncodeBlockStream(ByteSource& source, ByteSink& sink, const ChooseBlockCode& choose,
                       const BlockStreamOptions& options);

// Decodes an encoded file of either version from `source` into `sink`.
// Version 2 goes block by block on `threads` threads, each block written
// once its own checks passed; version 1 is read whole and written once
// everything checked out, as before. Returns nothing when the whole file
// checked out, else one line naming the first damage (for version 2, the
// block and its offset in the file); `sink` may then hold the blocks
// before the damage. Nothing is allocated from a length the file declares
// before the data it describes has been read, except a block of one byte
// value, which takes at most the block size. What `source` or `sink` throw
// is thrown on, as is std::bad_alloc for a version 1 file too large to hold.
std::optional<std::string> DecodeAnyVersion(ByteSource& source, ByteSink& sink, int threads);

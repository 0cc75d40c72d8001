// Counting the bytes of a typed, pasted or dropped text on a thread of its
// own, as a file's are read: a text can be as large as a file. The job
// touches nothing but itself; the model is built from its counts
// afterwards, on the user-interface thread.
#pragma once

#include <QString>
#include <cstddef>
#include <string>

#include "model/block_entropy.h"
#include "model/byte_count.h"
#include "model/character_census.h"
#include "platform/background_work.h"

struct MessageJob {
  explicit MessageJob(QString message) : text(std::move(message)) {}

  // Encodes the text in UTF-8 and counts its bytes and its characters, a
  // piece at a time (both, so that the 比較 window can set one census
  // against the other without counting again):
  // progress.total is the UTF-8 size, known before the first piece (a lone
  // surrogate half counted as what replaces it), and
  // progress.done the bytes counted so far. Tests progress.cancel between
  // pieces and returns once it is raised, the results then being partial.
  // Throws std::bad_alloc when memory runs out. Runs on the job's thread.
  void Run();

  // Shared with the caller's copy, which must not change while the job runs.
  const QString text;
  WorkProgress progress;
  // Results, valid once Run has returned without a cancel.
  ByteCounts counts{};
  std::string bytes;  // the text in UTF-8
  CharacterCounts characters;
  // The entropy of each block of kBlockBytes, counted with the bytes.
  static constexpr std::size_t kBlockBytes = 64;
  BlockEntropy blocks{kBlockBytes};

  // UTF-16 units encoded at a time: small enough that a cancel is answered
  // within moments, large enough that the per-piece work does not matter.
  static constexpr std::size_t kPieceUnits = std::size_t{1} << 20;
};

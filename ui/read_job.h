// Reading a file's byte counts on a thread of its own, for the Open
// command. The job touches nothing but itself: the model is built from its
// counts afterwards, on the user-interface thread.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "lesson/message_coding.h"
#include "model/byte_count.h"
#include "model/character_census.h"
#include "model/entropy_ladder.h"
#include "model/symbol_unit.h"
#include "platform/background_work.h"

struct ReadJob {
  explicit ReadJob(std::string fileName) : name(std::move(fileName)) {}

  // Opens the file for reading and counts its bytes to the end, reporting
  // the bytes read so far and, for a regular file, its size through
  // `progress`. Never blocks where progress.cancel cannot reach it: the file
  // is opened without waiting, and every read waits in poll() beside the
  // cancel signal. A named pipe that no writer has opened yet is waited for,
  // as a blocking open would wait. Once the signal is raised it returns
  // within moments, readError then being ECANCELED. The file is closed on
  // every way out, so no reader of a named pipe stays behind. Throws
  // std::bad_alloc when memory runs out. Runs on the job's thread.
  void Run();
  // Run's read of text: bytes and characters from `stream` to its end.
  void CountText(std::FILE* stream);

  const std::string name;
  // kCharacters: the file is read as UTF-8 text, and its characters are
  // counted besides its bytes.
  SymbolUnit unit = SymbolUnit::kBytes;
  WorkProgress progress;
  // Results, valid once Run has returned.
  ByteCounts counts{};
  // The file's first bytes, up to kHeadBytes: the message the encode/decode
  // window codes, which codes no more than these.
  static constexpr std::size_t kHeadBytes = kCodedMessageBytes;
  std::string head;
  // With kCharacters: the characters' counts, or where the text stops being
  // UTF-8 (the byte counts are then still the whole file's).
  CharacterCounts characters;
  std::optional<std::uint64_t> invalidUtf8At;
  // The entropy of each block at every block size, counted from the bytes
  // as the census reads them; finished once Run has returned.
  EntropyLadder blocks;
  int openError = 0;  // errno when the file could not be opened; nothing was read
  int readError = 0;  // errno of a read error part-way; the counts are then partial
};

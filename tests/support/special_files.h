// The inputs that are not plain readable files, in one table that the tests
// of both front ends iterate: huffdump's and the window's Open command's.
// Each case says what kind of input it is, which decides what a reader must
// make of it; each front end's test says how it shows that (huffdump by its
// exit status and output, the window by its error box and items), so the two
// meet the same inputs and cannot drift apart.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/changing_file.h"
#include "tests/support/fifo_writer.h"

// What a reader must make of an input.
enum class SpecialKind {
  kCannotOpen,          // the name cannot be opened, for `error`
  kCannotRead,          // it opens, but a read fails with `error`
  kHoldsBytes,          // read to its end, it holds exactly `bytes`
  kDescribesItsReader,  // its content depends on the process that reads it
  kChangesWhileRead,    // it grows or shrinks while it is read
};

// One input made for one read, and what the test needs to check that read.
struct SpecialInput {
  std::string path;
  // kHoldsBytes: exactly what a reader must count. kDescribesItsReader:
  // this process's own reading, whose layout (lines and fields) any
  // reader's shares.
  std::string bytes;
  // A named pipe's feeder: Finish() it after the read; it returns the bytes
  // the reader took.
  std::unique_ptr<FifoWriter> writer;
  // kChangesWhileRead: Stop() it after the read.
  std::unique_ptr<ChangingBlockFile> changing;
};

struct SpecialFile {
  const char* name;  // a test name: letters and digits only
  SpecialKind kind;
  int error;  // kCannotOpen and kCannotRead: the reason; else 0
  // Only a user bound by file modes fails to open it: root reads it.
  bool needsUnprivileged;
  // Makes the input inside `folder`, an empty folder of the test's own (one
  // every user may enter where the reader runs as another user), for one
  // read. Hold an IgnoreSigpipe while a pipe's
  // writer runs. May fail the running test fatally (an input that would test
  // nothing) or skip it (no null device to be had): the caller stops on
  // HasFatalFailure() or IsSkipped().
  std::function<SpecialInput(const std::string& folder)> make;
};

// Every case, in table order.
const std::vector<SpecialFile>& SpecialFiles();

// The cases of the given kinds, in table order.
std::vector<SpecialFile> SpecialFilesOf(std::initializer_list<SpecialKind> kinds);

// Names a case in gtest's messages.
void PrintTo(const SpecialFile& file, std::ostream* os);

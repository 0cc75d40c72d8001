// The fixture of the tests of the Open command's read off the
// user-interface thread: real pipes fed slowly from a thread, by a silent
// writer or by nobody at all, the window's state before and after, and the
// threads and descriptors the read must not leave behind.
#pragma once

#include <QTimer>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "tests/support/fifo_writer.h"
#include "tests/support/process_counts.h"

inline const std::vector<std::string> kNoReadOut{"", "", ""};
inline const QByteArray kPrevious("ABBCCC");

// The slow writer: 64 KiB every 100 ms for 2 s. The progress dialog is up
// after half a second, long before the writer is done.
constexpr std::size_t kPiece = 64 * 1024;
constexpr std::size_t kPieces = 20;
constexpr std::chrono::milliseconds kPause{100};

// What feeds the pipe the window reads.
enum class Feed { kSlowWriter, kSilentWriter, kNoWriter };

bool ModelEmpty();

// The threads and descriptors of this process, less Qt's pooled threads:
// Qt starts and ends those on its own schedule (to convert large images, for
// one), each with the one event descriptor that every Qt thread has. With
// `expected`, counts until the counts are those, for two seconds at most.
// Without, the fewest counted over 50 ms: a thread joined just before
// stays in /proc a moment after its join, and counted then it would be one
// too many.
ProcessCounts CountOurs(std::optional<ProcessCounts> expected = std::nullopt);

// After a cancel no reader is left on `fifo`: a writer that comes now finds
// none (ENXIO), so nothing it would write can be taken and lost.
void ExpectNoReaderComes(const std::string& fifo);

// After a cancel, the next write of a writer that was there finds no reader
// (EPIPE): the bytes go nowhere instead of to a read nobody sees.
void ExpectNoReaderTakes(int writer);

// Should the command under test fail to end when it is told to, lets the
// read of `fifo` end by itself after a while, so that the test fails
// instead of waiting for ever: a writer comes, and goes at once.
class Rescue {
 public:
  explicit Rescue(const std::string& fifo);

 private:
  QTimer timer_;
};

class BackgroundReadTest : public CommandTest {
 protected:
  std::string MakeFifo(const std::string& name = "fifo");

  // An Open with Generate enabled and a leaf's read-out on view, so that
  // everything an interrupted Open must empty holds something.
  void OpenPrevious();

  // What an Open that did not complete leaves: nothing.
  void ExpectEverythingEmpty();

  const IgnoreSigpipe ignoreSigpipe_;
};

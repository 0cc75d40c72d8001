// Reading a stream into the character counter: every byte read reaches the
// counter and the piece handler once, in order, and the reading ends at the
// stream's end, at a read error or at the first bad sequence.
#include "model/stream_reading.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "tests/model/scripted_stream.h"

namespace {

constexpr std::size_t kPiece = std::size_t{1} << 16;

struct ReadingCase {
  const char* name;
  std::string text;
  std::size_t endAt;  // Where the stream ends: its size, or a read error.
  int error;
  bool readOn;
  int expectedError;
  std::optional<std::uint64_t> invalidAt;
  std::size_t bytesHandedOn;
};

std::string Repeated(char c, std::size_t n) { return std::string(n, c); }

TEST(ReadCharactersTest, EndsAtTheEndAReadErrorOrTheFirstBadSequence) {
  // "も" straddles the first piece's end: the counter joins its halves.
  const std::string straddling = Repeated('a', kPiece - 1) + "も" + "b";
  const std::string badEarly = "ab\xC0\x80" + Repeated('a', 3 * kPiece);
  const std::string badLate = Repeated('a', 2 * kPiece + 7) + "\xED\xA0\x80" + "z";
  const ReadingCase cases[] = {
      {"valid text over two pieces",
       straddling,
       straddling.size(),
       0,
       false,
       0,
       {},
       straddling.size()},
      {"bad sequence stops the reading", badEarly, badEarly.size(), 0, false, 0, 2, kPiece},
      {"bad sequence read on past", badEarly, badEarly.size(), 0, true, 0, 2, badEarly.size()},
      {"bad sequence in a later piece", badLate, badLate.size(), 0, false, 0, 2 * kPiece + 7,
       3 * kPiece},
      {"text ends inside a character", "ab\xE3\x81", 4, 0, false, 0, 2, 4},
      {"read error part-way", badLate, 70000, ENOSPC, false, ENOSPC, {}, 70000},
      {"read error after a bad sequence", badEarly, 70000, ENOSPC, true, ENOSPC, 2, 70000},
      {"empty stream", "", 0, 0, false, 0, {}, 0},
  };
  for (const ReadingCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedStream script{{c.text.begin(), c.text.end()}, c.endAt, c.error};
    std::FILE* stream = script.Open();
    ASSERT_NE(stream, nullptr);
    std::string handedOn;
    Utf8Counter counter;
    const TextReading reading = ReadCharacters(
        stream, counter, [&handedOn](std::string_view piece) { handedOn.append(piece); }, c.readOn);
    std::fclose(stream);
    EXPECT_EQ(reading.readError, c.expectedError);
    EXPECT_EQ(reading.invalidAt, c.invalidAt);
    EXPECT_EQ(handedOn, c.text.substr(0, c.bytesHandedOn));
    if (c.expectedError == 0 && !c.invalidAt) {
      EXPECT_EQ(counter.Counts().low, CountCharacters(c.text).low);
      EXPECT_EQ(counter.Counts().high, CountCharacters(c.text).high);
    }
  }
}

TEST(ReadPiecesTest, StopsWhenThePieceHandlerSaysSo) {
  const std::string text = Repeated('x', 3 * kPiece);
  ScriptedStream script{{text.begin(), text.end()}, text.size(), 0};
  std::FILE* stream = script.Open();
  ASSERT_NE(stream, nullptr);
  int pieces = 0;
  EXPECT_EQ(ReadPieces(stream,
                       [&pieces](std::string_view piece) {
                         EXPECT_EQ(piece.size(), kPiece);
                         return ++pieces < 2;
                       }),
            0);
  std::fclose(stream);
  EXPECT_EQ(pieces, 2);
}

}  // namespace

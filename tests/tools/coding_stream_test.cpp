// huffdump --encode and --decode on format version 2, block by block: round
// trips at block sizes around a file's length through files, pipes and -o;
// per-block codes and --one-code; the same bytes for any number of threads;
// damage named with its block and offset; truncation at every record
// boundary.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/fifo_writer.h"
#include "tests/support/file_bytes.h"
#include "tests/tools/run_process.h"

namespace fs = std::filesystem;

namespace {

// Encodings made by the program are read back here by a small parser of the tests' own, and the
// offsets it finds tell where to look, damage or cut. A typical test encodes generated text,
// parses the records, changes the bytes, and runs the decoder on the result to compare message and
// output. The parser expects a valid file, so it is run before the damage and not after. Records
// start behind the 9 header bytes, and the end record counts as one, so a file of n blocks gives n
// + 1 records. The encoding helper leaves its input in the scratch folder, where later steps find
// it.
constexpr std::size_t kHeader = 9;

// Reads a number stored with its lowest byte first: 0B 00 00 00 gives 11. The bytes from `at` to
// `at + size` must lie within the string, and `size` is at most 8.
std::uint64_t Little(const std::string& bytes, std::size_t at, int size) {
  std::uint64_t value = 0;
  // Runs from the last byte to the first, so the highest one is shifted up the most.
  for (int i = size; i-- > 0;) {
    // A char may be signed; without the cast a byte such as 0xF4 would be extended with ones and
    // overwrite the bytes above it.
    value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

// One record of a valid version 2 file, read by the format page's rules.
struct Record {
  std::size_t offset = 0;
  // 0 is the end record, 1 a block with its own code, 2 a block that uses the code of the one
  // before.
  int kind = 0;
  std::uint64_t length = 0;   // a block's original bytes
  std::vector<int> lengths;   // a block's code lengths, by ascending value
  std::uint64_t streams = 0;  // a block's stream bytes
};

// Walks from record to record by adding up the sizes of their parts, without checking them.
std::vector<Record> Records(const std::string& e) {
  std::vector<Record> records;
  std::size_t at = kHeader;
  // Lives outside the loop so that a block of kind 2, which stores no lengths, gets those of the
  // block before.
  std::vector<int> code;
  while (at < e.size()) {
    Record r;
    r.offset = at;
    r.kind = static_cast<std::uint8_t>(e[at]);
    records.push_back(r);
    // The end record is stored before the loop is left, so it is the last element, with length,
    // lengths and streams empty.
    if (r.kind == 0) break;
    // Refers to the element in the vector, which stays valid because nothing more is added until
    // the next round.
    Record& block = records.back();
    block.length = Little(e, at + 1, 4);
    std::size_t p = at + 5;
    if (block.kind == 1) {
      code.clear();
      std::size_t values = 0;
      // Value v is bit v % 8 of byte v / 8: 'a' is 97, so bit 1 of byte 12. The number of set bits
      // is the number of length bytes that follow.
      for (std::size_t v = 0; v < 256; ++v) values += (e[p + v / 8] >> (v % 8)) & 1;
      p += 32;
      for (std::size_t i = 0; i < values; ++i) code.push_back(static_cast<std::uint8_t>(e[p + i]));
      p += values;
    }
    block.lengths = code;
    // A block of one value needs no streams, as its length says it all. For "zzz" the parts end at
    // 9 + 5 + 32 + 1 = 47, and with the CRC-32 the next record is at 51.
    if (code.size() >= 2) {
      for (std::size_t k = 0; k < 4; ++k) block.streams += Little(e, p + 4 * k, 4);
      // 16 is the size of the four stream lengths themselves, 4 bytes each.
      p += 16 + block.streams;
    }
    at = p + 4;
  }
  return records;
}

// Text lines and skewed binary bytes in turns, from a fixed seed.
std::string Mixed(std::size_t size, std::uint32_t seed) {
  static const char* const kWords[] = {"block", "stream", "code", "the", "of", "thread", "pipe"};
  std::string bytes;
  std::uint32_t state = seed;
  // Captures the state by reference, so each call moves it on. The low 8 bits are dropped, since
  // those of such a generator repeat after few steps.
  const auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return state >> 8;
  };
  while (bytes.size() < size) {
    // The length so far decides: about 20,000 bytes of text, then as many of binary data, and so
    // on.
    const bool text = (bytes.size() / 20000) % 2 == 0;
    if (text) {
      bytes += kWords[next() % 7];
      bytes += next() % 9 == 0 ? '\n' : ' ';
    } else {
      // Each bit is set about one time in four. The two calls may run in either order, as & gives
      // the same byte both ways.
      bytes += static_cast<char>(next() & next() & 0xff);
    }
  }
  // The last word may run past the end, so the string is cut to exactly `size` bytes.
  bytes.resize(size);
  return bytes;
}

// A new folder for each test, so the listings of names can be compared exactly.
class CodingStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An array and not a pointer to a literal, because mkdtemp writes the chosen name into it.
    char templ[] = "/tmp/huffdump-stream-XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir_ = templ;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string File(const std::string& name, const std::string& bytes) const {
    return MakeFile(Path(name), bytes);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Runs huffdump with `payload` on standard input through a named pipe.
  ProcessResult Piped(const std::vector<std::string>& args, const std::string& payload) const {
    // The name exists only during this call, so it does not show in later listings and can be made
    // again by the next call.
    const std::string fifo = Path("fifo");
    EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The program may stop reading early, and writing to a pipe without a reader raises SIGPIPE,
    // which would end the test process. The guard therefore comes before the writer.
    IgnoreSigpipe ignore;
    // Declared outside the braces, which end the writer's life before the pipe is unlinked.
    ProcessResult r;
    {
      FifoWriter writer(fifo, payload);
      RunOptions options;
      options.input = fifo;
      r = RunProcess(HUFFDUMP_PATH, args, options);
    }
    unlink(fifo.c_str());
    return r;
  }
  // Leaves the input as "plain" in the scratch folder, replaced by the next call; tests that list
  // the folder or need the file again count on that name.
  std::string Encode(const std::string& input, std::vector<std::string> args = {}) const {
    // `args` is a copy, so the mode can go in front and the file at the end without touching the
    // caller's options.
    args.insert(args.begin(), "--encode");
    args.push_back(File("plain", input));
    const ProcessResult r = RunProcess(HUFFDUMP_PATH, args);
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    return r.out;
  }

 private:
  fs::path dir_;
};

TEST_F(CodingStreamTest, RoundTripsThroughFilesPipesAndOutputFilesAtBlockSizesAroundTheLength) {
  constexpr std::size_t kLength = 100000;
  const std::string input = Mixed(kLength, 301);
  // 99,999 leaves one byte for a second block, 100,000 fills one block exactly, and 100,001 is
  // more than the file has.
  for (const std::size_t blockSize : {kLength - 1, kLength, kLength + 1}) {
    SCOPED_TRACE(blockSize);
    const std::string size = "--block-size=" + std::to_string(blockSize);
    const std::string in = File("in", input);
    const ProcessResult fromFile = RunProcess(HUFFDUMP_PATH, {"--encode", size, in});
    ASSERT_EQ(fromFile.exitStatus, 0) << fromFile.err;
    // Through a pipe the input's size is not known beforehand, yet the bytes must be the same.
    const ProcessResult fromPipe = Piped({"--encode", size, "-"}, input);
    EXPECT_EQ(fromPipe.exitStatus, 0) << fromPipe.err;
    EXPECT_TRUE(fromPipe.out == fromFile.out);
    ASSERT_EQ(RunProcess(HUFFDUMP_PATH, {"--encode", size, in, "-o", Path("out.hd")}).exitStatus,
              0);
    EXPECT_TRUE(ReadWhole(Path("out.hd")) == fromFile.out);

    const std::vector<Record> records = Records(fromFile.out);
    // The end record is counted too: two blocks and the end, or one and the end.
    ASSERT_EQ(records.size(), blockSize < kLength ? 3u : 2u);
    EXPECT_EQ(records[0].length, std::min(blockSize, kLength));
    // The end record takes 13 bytes: its kind, 8 for the total length and 4 for the CRC-32. The
    // sum shows that nothing follows it.
    EXPECT_EQ(records.back().offset + 13, fromFile.out.size());

    // Decoding gets no block size on the command line, since the header carries it.
    const ProcessResult decodedFile = RunProcess(HUFFDUMP_PATH, {"--decode", Path("out.hd")});
    EXPECT_EQ(decodedFile.exitStatus, 0) << decodedFile.err;
    EXPECT_TRUE(decodedFile.out == input);
    const ProcessResult decodedPipe = Piped({"--decode", "-"}, fromFile.out);
    EXPECT_EQ(decodedPipe.exitStatus, 0) << decodedPipe.err;
    EXPECT_TRUE(decodedPipe.out == input);
    ASSERT_EQ(
        RunProcess(HUFFDUMP_PATH, {"--decode", Path("out.hd"), "-o", Path("back")}).exitStatus, 0);
    EXPECT_TRUE(ReadWhole(Path("back")) == input);
  }
}

TEST_F(CodingStreamTest, TheOutputIsTheSameForAnyNumberOfThreads) {
  // 600,000 bytes in blocks of 65,536 make 10 blocks, so even 8 threads all have something to do.
  const std::string input = Mixed(600000, 7);
  const std::string one = Encode(input, {"--block-size=64K", "--threads=1"});
  // With too few blocks the comparisons below would say little about the order in which threads
  // finish.
  ASSERT_GT(Records(one).size(), 9u);
  for (const char* threads : {"--threads=2", "--threads=8"}) {
    SCOPED_TRACE(threads);
    EXPECT_TRUE(Encode(input, {"--block-size=64K", threads}) == one);
  }
  const std::string encoded = File("in.hd", one);
  for (const char* threads : {"--threads=1", "--threads=2", "--threads=8"}) {
    const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--decode", threads, encoded});
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_TRUE(r.out == input) << threads;
  }
}

// Each block has its own code, named again as "the same" when it is the
// previous block's, and --max-length bounds every block's code.
TEST_F(CodingStreamTest, EachBlockHasItsOwnCodeOrSaysItIsThePreviousOne) {
  // 20,000 + 45,536 is 65,536, exactly one block, so repeating the string repeats whole blocks.
  // `binary` is 40,000 + 25,536 for the same reason.
  const std::string text = Mixed(65536, 1).substr(0, 20000) + std::string(45536, 'a');
  const std::string binary = Mixed(65536, 2).substr(20000, 40000) + std::string(25536, 'b');
  const std::string input = text + text + binary + text;
  const std::vector<Record> records = Records(Encode(input, {"--block-size=64K"}));
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[0].kind, 1);
  EXPECT_EQ(records[1].kind, 2);
  EXPECT_EQ(records[2].kind, 1);
  // The fourth block has the first one's code but must store it again, because only the block
  // directly before can be referred to.
  EXPECT_EQ(records[3].kind, 1);
  EXPECT_EQ(records[0].lengths, records[3].lengths);
  EXPECT_NE(records[0].lengths, records[2].lengths);

  const std::string limited = Encode(input, {"--block-size=64K", "--max-length=9"});
  for (const Record& r : Records(limited)) {
    // The end record has no lengths, so the inner loop passes over it.
    for (const int length : r.lengths) EXPECT_LE(length, 9);
  }
  const ProcessResult back = RunProcess(HUFFDUMP_PATH, {"--decode", File("l.hd", limited)});
  EXPECT_TRUE(back.out == input);
}

// With --one-code the first block carries the code that --codes shows for
// the whole file and every other block names it again, so the size is the
// `total` line's bits / 8 plus the headers and each stream's padding.
TEST_F(CodingStreamTest, OneCodeIsTheCodeTablesCodeForTheWholeFile) {
  const std::string input = Mixed(300000, 11);
  const std::string encoded = Encode(input, {"--one-code", "--block-size=64K"});
  // "plain" is the input as Encode left it, so table and container come from the same file.
  const ProcessResult table = RunProcess(HUFFDUMP_PATH, {"--codes", Path("plain")});
  std::istringstream lines(table.out);
  std::string line;
  std::vector<int> lengths;
  std::uint64_t bits = 0;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string value;
    std::uint64_t count = 0;
    std::uint64_t third = 0;
    // The third column is a code length on a value's line and a number of bits on the total line,
    // which is why it is read as a wide integer.
    fields >> value >> count >> third;
    if (value == "total") {
      bits = third;
    } else {
      lengths.push_back(static_cast<int>(third));
    }
  }
  const std::vector<Record> records = Records(encoded);
  // 300,000 bytes make five blocks, and the end record is the sixth.
  ASSERT_EQ(records.size(), 6u);
  EXPECT_EQ(records[0].kind, 1);
  EXPECT_EQ(records[0].lengths, lengths);
  std::uint64_t streams = 0;
  // Stops before the end record, which has no streams and a kind of its own.
  for (std::size_t i = 0; i + 1 < records.size(); ++i) {
    if (i > 0) {
      EXPECT_EQ(records[i].kind, 2);
    }
    streams += records[i].streams;
  }
  const std::uint64_t blocks = records.size() - 1;
  EXPECT_GE(streams, (bits + 7) / 8);
  // Each block has four streams and each is padded to a whole byte, which adds less than a byte;
  // five blocks can thus add no more than 20.
  EXPECT_LE(streams, (bits + 7) / 8 + 4 * blocks);
  // The end record (13), the bitmap (32) and the lengths occur once. Each block adds 25 bytes: its
  // kind, its length, four stream lengths and the CRC-32.
  EXPECT_EQ(encoded.size(),
            kHeader + 13 + 32 + lengths.size() + blocks * (1 + 4 + 16 + 4) + streams);
  const ProcessResult back = RunProcess(HUFFDUMP_PATH, {"--decode", File("one.hd", encoded)});
  EXPECT_TRUE(back.out == input);
}

struct StreamDamage {
  const char* name;
  // Edits fixed offsets, so it fits only the one encoding the test makes.
  void (*damage)(std::string& encoded);
  const char* message;
  // Damage in the end record is found after the block was written.
  bool inTheEndRecord = false;
};

// The parameter interface is added to the fixture, which is already a ::testing::Test.
class DamagedStream : public CodingStreamTest,
                      public ::testing::WithParamInterface<StreamDamage> {};

// "abracadabra" in version 2, as the format page lays it out: the header
// (9 bytes), its block at offset 9 (kind, length 11, bitmap, the lengths at
// 46, the four stream lengths at 51, the streams at 67, the CRC-32 at 71)
// and the end record at 75 (total at 76, CRC-32 at 84).
TEST_P(DamagedStream, NamesTheDamageAndWhereItIs) {
  std::string encoded = Encode("abracadabra");
  // The table's offsets hold only for this layout: 75 bytes up to the end record and 13 for the
  // record. If the size changes, the test stops here instead of damaging the wrong bytes.
  ASSERT_EQ(encoded.size(), 88u);
  // Numbers are stored lowest byte first, which explains the odd values in the messages. A 1 in
  // the top byte of the block length makes 2^24 + 11 = 16777227, and in that of the total length
  // 2^56 + 11 = 72057594037927947.
  GetParam().damage(encoded);
  const std::string bad = File("bad.hd", encoded);
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--decode", bad});
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_EQ(r.err, "huffdump: " + bad + ": " + GetParam().message + "\n");
  // A block is output only after its own CRC-32 has matched, so damage inside the single block
  // leaves standard output empty.
  EXPECT_EQ(r.out, GetParam().inTheEndRecord ? "abracadabra" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedStream,
    ::testing::Values(
        StreamDamage{"WrongVersion", [](std::string& e) { e[4] = 9; },
                     "unsupported format version 9"},
        StreamDamage{"BlockSizeOutOfRange", [](std::string& e) { e[7] = 0; },
                     "the block size 0 is out of range (65536 to 67108864)"},
        StreamDamage{"UnknownRecordKind", [](std::string& e) { e[9] = 7; },
                     "block 1 at offset 9: unknown record kind 7"},
        StreamDamage{"EmptyBlock", [](std::string& e) { e[10] = 0; },
                     "block 1 at offset 9: the block length 0 is out of range (1 to 1048576)"},
        StreamDamage{"BlockLongerThanTheBlockSize", [](std::string& e) { e[13] = 1; },
                     "block 1 at offset 9: the block length 16777227 is out of range (1 to "
                     "1048576)"},
        StreamDamage{"SameCodeWithoutABlockBefore", [](std::string& e) { e[9] = 2; },
                     "block 1 at offset 9: the previous block's code is named, but there is none"},
        StreamDamage{"LengthsOverfill", [](std::string& e) { e[50] = 2; },
                     "block 1 at offset 9: the code lengths form no prefix code (code lengths "
                     "overfill the code space)"},
        StreamDamage{"NoValueHasACode",
                     [](std::string& e) {
                       // The bitmap starts at 14. 'a' to 'd' (97 to 100) are bits of its byte 12
                       // and 'r' (114) is one of byte 14, so clearing these two leaves no value.
                       e[14 + 12] = 0;
                       e[14 + 14] = 0;
                     },
                     "block 1 at offset 9: no byte value has a code, yet the block length is 11"},
        StreamDamage{"StreamShorterThanItsSegment", [](std::string& e) { e[51] = 0; },
                     "block 1 at offset 9: the bit stream ends too early"},
        StreamDamage{"StreamLongerThanItsCodesCanBe", [](std::string& e) { e[51] = 3; },
                     "block 1 at offset 9: bytes left over after the bit stream"},
        StreamDamage{"PaddingNotZero", [](std::string& e) { e[70] |= 1; },
                     "block 1 at offset 9: padding bits after the bit stream are not zero"},
        StreamDamage{"BlockCrcMismatch", [](std::string& e) { e[71] ^= 1; },
                     "block 1 at offset 9: CRC-32 mismatch (stored 17eaf9b6, decoded bytes give "
                     "17eaf9b7)"},
        StreamDamage{"TotalLengthNotTheBlocks", [](std::string& e) { e[83] = 1; },
                     "the end record's total length 72057594037927947 is not the blocks' 11", true},
        StreamDamage{"WholeCrcMismatch", [](std::string& e) { e[84] ^= 1; },
                     "CRC-32 mismatch of the whole file (stored 17eaf9b6, decoded bytes give "
                     "17eaf9b7)",
                     true},
        StreamDamage{"BytesAfterTheEndRecord", [](std::string& e) { e += 'x'; },
                     "bytes left over after the end record", true}),
    [](const ::testing::TestParamInfo<StreamDamage>& param) {
      // Gives each test its case's name in place of a number.
      return std::string(param.param.name);
    });

// A one-value block that claims the whole block size: it costs one block,
// and its CRC-32 tells that it is not what was coded.
TEST_F(CodingStreamTest, AOneValueBlockClaimingMoreIsCaughtByItsCrc) {
  std::string encoded = Encode("zzz");
  // Confirms that the low byte of the block length is at offset 10 before it is overwritten.
  ASSERT_EQ(encoded[10], '\x03');
  // The four length bytes become 00 00 10 00, which is 0x100000. That equals the default block
  // size, so the range check lets it pass and the CRC-32 has to catch it.
  encoded[10] = 0;
  encoded[12] = 0x10;  // 1,048,576 copies of "z"
  const std::string bad = File("bad.hd", encoded);
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--decode", bad});
  EXPECT_EQ(r.exitStatus, 1);
  // rfind with position 0 matches only at the start; the two CRC-32 values after it are left open.
  EXPECT_EQ(r.err.rfind("huffdump: " + bad + ": block 1 at offset 9: CRC-32 mismatch", 0), 0u)
      << r.err;
}

// A stream that claims more bytes than the file holds: it is read as far as
// the file goes, and no further.
TEST_F(CodingStreamTest, AStreamLongerThanTheFileHoldsEndsTheBlock) {
  std::string encoded = Encode(Mixed(50000, 3));
  const std::vector<Record> records = Records(encoded);
  ASSERT_EQ(records.size(), 2u);
  // The stream lengths follow the header, the record's kind and length, the bitmap and the length
  // bytes.
  const std::size_t sizesAt = 9 + 5 + 32 + records[0].lengths.size();
  // Behind the streams the file has just 4 bytes of CRC-32 and 13 of end record, so 1,000 more
  // must run past its end.
  const std::uint64_t first = Little(encoded, sizesAt, 4) + 1000;
  // Writes the number back in the order Little reads it.
  for (int i = 0; i < 4; ++i)
    encoded[sizesAt + static_cast<std::size_t>(i)] = static_cast<char>(first >> (8 * i));
  const std::string bad = File("bad.hd", encoded);
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--decode", bad});
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_EQ(r.err, "huffdump: " + bad + ": block 1 at offset 9: the block ends too early\n");
}

// The blocks before a damaged one are written; the damaged one and those
// after are not, and -o leaves nothing behind.
TEST_F(CodingStreamTest, DamageInALaterBlockIsNamedWithItsOffsetAfterTheBlocksBefore) {
  // Four full blocks and one of 1,000 bytes; with the end record that makes six.
  const std::string input = Mixed(4 * 65536 + 1000, 5);
  std::string encoded = Encode(input, {"--block-size=64K"});
  const std::vector<Record> records = Records(encoded);
  ASSERT_EQ(records.size(), 6u);
  // Index 2 is the third block, as messages count blocks from 1.
  const std::size_t third = records[2].offset;
  // At most 309 bytes stand before a block's streams, so the middle of a record this long is coded
  // data and the record's structure stays intact.
  encoded[(third + records[3].offset) / 2] ^= 0x10;
  const std::string bad = File("bad.hd", encoded);
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--decode", bad});
  EXPECT_EQ(r.exitStatus, 1);
  const std::string named =
      "huffdump: " + bad + ": block 3 at offset " + std::to_string(third) + ": ";
  // Which check notices the flipped bit depends on the data, so only the block and its offset are
  // compared.
  EXPECT_EQ(r.err.rfind(named, 0), 0u) << r.err;
  // Exactly two blocks, 131,072 bytes: no part of the third one gets out.
  EXPECT_TRUE(r.out == input.substr(0, 2 * 65536));
  const ProcessResult toFile = RunProcess(HUFFDUMP_PATH, {"--decode", bad, "-o", Path("back")});
  EXPECT_EQ(toFile.exitStatus, 1);
  // "plain" is the encoder's input; neither "back" nor a temporary file may be there.
  EXPECT_EQ(Names(), (std::vector<std::string>{"bad.hd", "plain"}));
}

TEST_F(CodingStreamTest, TruncationAtEveryRecordBoundaryAndJustAfterIsNamed) {
  const std::string input = Mixed(3 * 65536 + 500, 9);
  const std::string encoded = Encode(input, {"--block-size=64K"});
  const std::vector<Record> records = Records(encoded);
  ASSERT_EQ(records.size(), 5u);
  // `at` is the number of bytes kept, so the byte at that offset is the first one missing.
  struct Cut {
    std::size_t at;
    std::string message;
  };
  // Both cuts fall inside the 9 header bytes, the second one byte short of the whole header.
  std::vector<Cut> cuts = {{4, "the header ends too early"}, {8, "the header ends too early"}};
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::size_t at = records[i].offset;
    // A cut between records leaves only whole ones, so the missing end record is the only sign of
    // it.
    cuts.push_back({at, "the file ends before the end record"});
    // One byte more leaves the record's kind and nothing else, enough to tell whether a block or
    // the end record was cut.
    cuts.push_back({at + 1, records[i].kind == 0
                                ? "the end record ends too early"
                                : "block " + std::to_string(i + 1) + " at offset " +
                                      std::to_string(at) + ": the block ends too early"});
  }
  // The last byte belongs to the end record's CRC-32, so this is the smallest possible loss.
  cuts.push_back({encoded.size() - 1, "the end record ends too early"});
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.at);
    const std::string bad = File("cut.hd", encoded.substr(0, cut.at));
    const ProcessResult r = RunProcess(HUFFDUMP_PATH, {"--decode", bad, "-o", Path("back")});
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.err, "huffdump: " + bad + ": " + cut.message + "\n");
    // Even a cut behind complete blocks, which decode without error, must not leave an output
    // file.
    EXPECT_FALSE(fs::exists(Path("back")));
  }
}

}  // namespace

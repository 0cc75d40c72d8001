// coding_bench: huffdump's block coder next to zstd's Huffman coder (huff0)
// and zlib's Huffman-only mode, side by side on the same 64 MiB buffers in
// memory, with the rates, the ratios and the sizes, in one run.
//
//   coding_bench [--mib=N] [--repeats=N] [--threads=N]
//
// Two buffers of N MiB (default 64): text, the readable text files under
// /usr/share/doc and /usr/share/common-licenses taken in turn until the
// buffer is full, and binary, the shared libraries under /usr/lib taken the
// same way (a pseudo-random stand-in of skewed bytes where none are found).
// On each, as the best of --repeats rounds (default 3), taken in turns:
//   - ours, one thread: format version 2 as huffdump --encode writes it
//     (1 MiB blocks, each counted, its tree built and coded, CRC-32s
//     included), from memory to memory, and its decoding, every check made;
//   - ours, all threads: the same on --threads threads (default: one per
//     core), blocks coded by the pool while this thread reads and writes;
//   - ours, the decoding loop alone: each block's table built and its
//     streams decoded into one buffer, without the format's records,
//     CRC-32s and sink, as huff0's decoders are timed;
//   - huff0: HUF_compress4X_repeat on each 128 KiB block with a new 11-bit
//     table, and the decoding with its one-symbol (X1) and two-symbol (X2)
//     decoders;
//   - zlib: deflate at level 1 with Z_HUFFMAN_ONLY, one call; inflate.
// Rates are in MB/s (10^6 bytes of original per second) of wall time. Then
// the ratios, and the sizes: ours (1 MiB and 128 KiB blocks), huff0's
// blocks, zlib's stream.
#include <dirent.h>
#include <sys/stat.h>
#include <time.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_flags.h"
#include "bench/decode_loop.h"
#include "bench/huff0.h"
#include "coding/block_code.h"
#include "coding/block_stream.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Every regular file under `folder` whose name passes `keep`, in a fixed
// order (sorted), so that runs are alike.
void FilesUnder(const std::string& folder, const std::function<bool(const std::string&)>& keep,
                std::vector<std::string>& found, int depth = 0) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr || depth > 4) {
    if (dir != nullptr) closedir(dir);
    return;
  }
  std::vector<std::string> names;
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const std::string path = folder + "/" + name;
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) continue;
    if (S_ISDIR(info.st_mode)) FilesUnder(path, keep, found, depth + 1);
    if (S_ISREG(info.st_mode) && keep(name)) found.push_back(path);
  }
}

bool LooksLikeText(const Bytes& bytes) {
  return !bytes.empty() && std::none_of(bytes.begin(), bytes.end(), [](std::uint8_t b) {
    return b == 0 || (b < 32 && b != '\n' && b != '\t' && b != '\r' && b != '\f');
  });
}

// `size` bytes made of the files, taken in turn and over again.
Bytes FillFrom(const std::vector<std::string>& files, std::size_t size, bool textOnly) {
  Bytes buffer;
  buffer.reserve(size);
  bool any = true;
  while (buffer.size() < size && any) {
    any = false;
    for (const std::string& path : files) {
      std::ifstream in(path, std::ios::binary);
      Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (textOnly && !LooksLikeText(bytes)) continue;
      any = any || !bytes.empty();
      buffer.insert(buffer.end(), bytes.begin(),
                    bytes.begin() +
                        static_cast<std::ptrdiff_t>(std::min(bytes.size(), size - buffer.size())));
      if (buffer.size() == size) break;
    }
  }
  // A stand-in when the machine has no such files: bytes skewed towards
  // small values, from a fixed pseudo-random sequence.
  std::uint64_t state = 301;
  while (buffer.size() < size) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    const auto r = static_cast<unsigned>(state >> 33);
    buffer.push_back(static_cast<std::uint8_t>((r & 0xff) & (r >> 8 & 0xff) & (r >> 16 | 0x0f)));
  }
  return buffer;
}

struct Measurement {
  std::string what;
  std::size_t bytes;
  std::function<void()> run;
  double best = 1e300;     // The shortest wall time seen, in seconds.
  double bestCpu = 1e300;  // The least CPU time of the process seen, all threads.
  double Rate() const { return static_cast<double>(bytes) / best / 1e6; }
  double CpuRate() const { return static_cast<double>(bytes) / bestCpu / 1e6; }
};

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void RunRounds(std::vector<Measurement>& all, int repeats) {
  for (int r = 0; r < repeats; ++r) {
    for (Measurement& m : all) {
      const double cpuStart = ProcessCpuSeconds();
      const auto start = std::chrono::steady_clock::now();
      m.run();
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      m.best = std::min(m.best, took.count());
      m.bestCpu = std::min(m.bestCpu, ProcessCpuSeconds() - cpuStart);
    }
  }
}

// Our format version 2, in memory; `out` keeps its capacity between calls,
// as a reused output buffer would.
void OurEncode(const Bytes& input, int threads, std::size_t blockSize, Bytes& out) {
  out.clear();
  MemorySource source(input.data(), input.size());
  VectorSink sink(out);
  EncodeBlockStream(
      source, sink,
      [](const std::uint8_t* data, std::size_t size) {
        return BlockCodeLengths(data, size, std::nullopt);
      },
      BlockStreamOptions{blockSize, threads});
}

void OurDecode(const Bytes& encoded, int threads, Bytes& out) {
  out.clear();
  MemorySource source(encoded.data(), encoded.size());
  VectorSink sink(out);
  if (DecodeAnyVersion(source, sink, threads)) {
    std::fprintf(stderr, "coding_bench: our decoding failed\n");
    std::exit(1);
  }
}

Bytes ZlibEncode(const Bytes& input) {
  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_HUFFMAN_ONLY) != Z_OK) std::abort();
  Bytes out(deflateBound(&z, static_cast<uLong>(input.size())));
  z.next_in = const_cast<Bytef*>(input.data());
  z.avail_in = static_cast<uInt>(input.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  if (deflate(&z, Z_FINISH) != Z_STREAM_END) std::abort();
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

void ZlibDecode(const Bytes& encoded, Bytes& out) {
  z_stream z{};
  if (inflateInit2(&z, 15) != Z_OK) std::abort();
  z.next_in = const_cast<Bytef*>(encoded.data());
  z.avail_in = static_cast<uInt>(encoded.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  if (inflate(&z, Z_FINISH) != Z_STREAM_END) std::abort();
  inflateEnd(&z);
}

enum Column {
  kOursEnc,
  kOursDec,
  kLoopDec,
  kAllEnc,
  kAllDec,
  kHuffEnc,
  kHuffX1,
  kHuffX2,
  kZlibEnc,
  kZlibDec
};
constexpr const char* kColumnNames[] = {"ours1 enc", "ours1 dec", "loop dec",   "oursN enc",
                                        "oursN dec", "huff0 enc", "huf X1 dec", "huf X2 dec",
                                        "zlib enc",  "zlib dec"};
constexpr int kColumns = 10;

struct Report {
  std::string name;
  double rates[kColumns] = {};
  std::size_t ours = 0, ours128 = 0, huff0 = 0, zlib = 0;
};

Report Measure(const std::string& name, const Bytes& input, int repeats, int threads) {
  Bytes ours;
  Bytes oursAll;
  OurEncode(input, 1, kDefaultBlockSize, ours);
  OurEncode(input, threads, kDefaultBlockSize, oursAll);
  Bytes decoded;
  OurDecode(ours, threads, decoded);
  if (oursAll != ours || decoded != input) {
    std::fprintf(stderr, "coding_bench: our round trip failed on the %s buffer\n", name.c_str());
    std::exit(1);
  }
  const std::vector<LoopBlock> loopBlocks = EncodeForLoop(input, kDefaultBlockSize);
  Bytes loopDecoded(input.size());
  DecodeLoopOnly(loopBlocks, loopDecoded.data());
  if (loopDecoded != input) {
    std::fprintf(stderr, "coding_bench: the decoding loop failed on the %s buffer\n", name.c_str());
    std::exit(1);
  }
  Huff0Encoded huff0;
  Huff0Encode(input.data(), input.size(), huff0);
  Bytes huffDecoded(input.size());
  for (const bool two : {false, true}) {
    Huff0Decode(huff0, two, huffDecoded.data(), huffDecoded.size());
    if (huffDecoded != input) std::abort();
  }
  const Bytes zlib = ZlibEncode(input);
  Bytes zlibDecoded(input.size());
  ZlibDecode(zlib, zlibDecoded);
  if (zlibDecoded != input) std::abort();

  std::vector<Measurement> all = {
      {kColumnNames[kOursEnc], input.size(), [&] { OurEncode(input, 1, kDefaultBlockSize, ours); }},
      {kColumnNames[kOursDec], input.size(), [&] { OurDecode(ours, 1, decoded); }},
      {kColumnNames[kLoopDec], input.size(),
       [&] { DecodeLoopOnly(loopBlocks, loopDecoded.data()); }},
      {kColumnNames[kAllEnc], input.size(),
       [&] { OurEncode(input, threads, kDefaultBlockSize, oursAll); }},
      {kColumnNames[kAllDec], input.size(), [&] { OurDecode(ours, threads, decoded); }},
      {kColumnNames[kHuffEnc], input.size(),
       [&] { Huff0Encode(input.data(), input.size(), huff0); }},
      {kColumnNames[kHuffX1], input.size(),
       [&] { Huff0Decode(huff0, false, huffDecoded.data(), huffDecoded.size()); }},
      {kColumnNames[kHuffX2], input.size(),
       [&] { Huff0Decode(huff0, true, huffDecoded.data(), huffDecoded.size()); }},
      {kColumnNames[kZlibEnc], input.size(), [&] { (void)ZlibEncode(input); }},
      {kColumnNames[kZlibDec], input.size(), [&] { ZlibDecode(zlib, zlibDecoded); }},
  };
  RunRounds(all, repeats);

  Report report;
  report.name = name;
  for (int c = 0; c < kColumns; ++c) report.rates[c] = all[static_cast<std::size_t>(c)].Rate();
  report.ours = ours.size();
  Bytes small;
  OurEncode(input, threads, kHuff0Block, small);
  report.ours128 = small.size();
  report.huff0 = huff0.total;
  report.zlib = zlib.size();
  return report;
}

}  // namespace

int main(int argc, char** argv) {
  const long mib = Flag(argc, argv, "--mib", 64);
  const int repeats = static_cast<int>(Flag(argc, argv, "--repeats", 3));
  const int threads =
      static_cast<int>(Flag(argc, argv, "--threads",
                            static_cast<long>(std::max(1u, std::thread::hardware_concurrency()))));
  if (mib < 1 || repeats < 1 || threads < 1) {
    std::fprintf(stderr, "usage: coding_bench [--mib=N] [--repeats=N] [--threads=N]\n");
    return 2;
  }
  const std::size_t size = static_cast<std::size_t>(mib) << 20;

  std::vector<std::string> textFiles;
  const auto anyName = [](const std::string& /*name*/) { return true; };
  FilesUnder("/usr/share/common-licenses", anyName, textFiles);
  FilesUnder(
      "/usr/share/doc",
      [](const std::string& name) { return name.find(".gz") == std::string::npos; }, textFiles);
  std::vector<std::string> binaryFiles;
  FilesUnder(
      "/usr/lib/x86_64-linux-gnu",
      [](const std::string& name) { return name.find(".so") != std::string::npos; }, binaryFiles);

  const Report reports[] = {
      Measure("text", FillFrom(textFiles, size, true), repeats, threads),
      Measure("binary", FillFrom(binaryFiles, size, false), repeats, threads),
  };
  std::printf(
      "coding_bench: %ld MiB buffers in memory, best of %d rounds, oursN on %d threads; MB/s of "
      "original bytes\n\n",
      mib, repeats, threads);
  std::printf("%-8s", "buffer");
  for (const char* column : kColumnNames) std::printf(" %10s", column);
  std::printf("\n");
  for (const Report& r : reports) {
    std::printf("%-8s", r.name.c_str());
    for (const double rate : r.rates) std::printf(" %10.0f", rate);
    std::printf("\n");
  }
  std::printf("\n%-8s %14s %14s %14s %14s %14s\n", "buffer", "ours1/huff0 e", "ours1/huff0 d",
              "loop/huff0 d", "oursN/zlib e", "oursN/zlib d");
  for (const Report& r : reports) {
    const double bestHuff = std::max(r.rates[kHuffX1], r.rates[kHuffX2]);
    std::printf("%-8s %13.2fx %13.2fx %13.2fx %13.2fx %13.2fx\n", r.name.c_str(),
                r.rates[kOursEnc] / r.rates[kHuffEnc], r.rates[kOursDec] / bestHuff,
                r.rates[kLoopDec] / bestHuff, r.rates[kAllEnc] / r.rates[kZlibEnc],
                r.rates[kAllDec] / r.rates[kZlibDec]);
  }
  std::printf("\n%-8s %14s %14s %14s %14s %14s\n", "buffer", "ours 1M", "ours 128K", "huff0 128K",
              "zlib", "ours1M/huff0");
  for (const Report& r : reports) {
    std::printf("%-8s %14zu %14zu %14zu %14zu %13.2f%%\n", r.name.c_str(), r.ours, r.ours128,
                r.huff0, r.zlib,
                100.0 * static_cast<double>(r.ours) / static_cast<double>(r.huff0));
  }
  return 0;
}

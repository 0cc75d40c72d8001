// coding_bench: huffdump's coder next to zlib's Huffman-only mode on the same
// 64 MiB buffers in memory, with the ratios and the sizes, in one run.
//
//   coding_bench [--mib=N] [--repeats=N]
//
// Two buffers of N MiB (default 64): text, the readable text files under
// /usr/share/doc and /usr/share/common-licenses taken in turn until the
// buffer is full, and binary, the shared libraries under /usr/lib taken the
// same way (a pseudo-random stand-in of skewed bytes where none are found).
// On each, as the best of --repeats rounds (default 3), taken in turns:
//   - ours, encoding: the byte count, the tree's code lengths and the
//     container (CRC-32 included), as huffdump --encode does it in memory;
//   - ours, decoding: the container back to the bytes, CRC-32 checked;
//   - zlib, encoding: deflate at level 1 with Z_HUFFMAN_ONLY, one call;
//   - zlib, decoding: inflate of that, one call.
// Rates are in MB/s (10^6 bytes of original per second) of wall time, then
// per second of CPU time of all the process's threads (ours uses a second
// thread for large inputs; zlib one); each with the ratios. Then the sizes: our container, zlib's
// stream, and the code table's total bits / 8.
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
#include <vector>

#include "bench/bench_flags.h"
#include "coding/container.h"
#include "model/byte_count_paths.h"
#include "model/length_limit.h"
#include "tools/file_code_lengths.h"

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

Bytes OurEncode(const Bytes& input) {
  const ByteCounts counts = CountBytesOf(input.data(), input.size());
  return EncodeContainer(input.data(), input.size(), TreeCodeLengths(counts));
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

struct Report {
  std::string name;
  double encode = 0, decode = 0, zlibEncode = 0, zlibDecode = 0;
  // The same from CPU time (all threads): what each costs in work, which a
  // busy machine disturbs less than the wall time.
  double encodeCpu = 0, decodeCpu = 0, zlibEncodeCpu = 0, zlibDecodeCpu = 0;
  std::size_t ours = 0, zlib = 0;
  std::string totalBytes;
};

Report Measure(const std::string& name, const Bytes& input, int repeats) {
  Bytes ours = OurEncode(input);
  const Bytes zlib = ZlibEncode(input);
  Bytes decoded;
  Bytes zlibDecoded(input.size());
  if (DecodeContainer(ours.data(), ours.size(), decoded) || decoded != input) {
    std::fprintf(stderr, "coding_bench: our round trip failed on the %s buffer\n", name.c_str());
    std::exit(1);
  }
  ZlibDecode(zlib, zlibDecoded);
  if (zlibDecoded != input) std::abort();

  std::vector<Measurement> all = {
      {"ours, encode", input.size(), [&] { ours = OurEncode(input); }},
      {"ours, decode", input.size(),
       [&] { (void)DecodeContainer(ours.data(), ours.size(), decoded); }},
      {"zlib, encode", input.size(), [&] { (void)ZlibEncode(input); }},
      {"zlib, decode", input.size(), [&] { ZlibDecode(zlib, zlibDecoded); }},
  };
  RunRounds(all, repeats);

  ByteCounts counts{};
  CountBlockWith(ChosenCountPath(), input.data(), input.size(), counts);
  const CodeLengths lengths = TreeCodeLengths(counts);
  std::vector<Count> present;
  std::vector<int> presentLengths;
  for (std::size_t v = 0; v < 256; ++v) {
    if (counts[v] == 0) continue;
    present.push_back(counts[v]);
    presentLengths.push_back(lengths[v]);
  }
  const WideCount bits = EncodedBits(present, presentLengths);
  Report report;
  report.name = name;
  report.encode = all[0].Rate();
  report.decode = all[1].Rate();
  report.zlibEncode = all[2].Rate();
  report.zlibDecode = all[3].Rate();
  report.encodeCpu = all[0].CpuRate();
  report.decodeCpu = all[1].CpuRate();
  report.zlibEncodeCpu = all[2].CpuRate();
  report.zlibDecodeCpu = all[3].CpuRate();
  report.ours = ours.size();
  report.zlib = zlib.size();
  report.totalBytes = DecimalText((bits + 7) / 8);
  return report;
}

}  // namespace

int main(int argc, char** argv) {
  const long mib = Flag(argc, argv, "--mib", 64);
  const int repeats = static_cast<int>(Flag(argc, argv, "--repeats", 3));
  if (mib < 1 || repeats < 1) {
    std::fprintf(stderr, "usage: coding_bench [--mib=N] [--repeats=N]\n");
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
      Measure("text", FillFrom(textFiles, size, true), repeats),
      Measure("binary", FillFrom(binaryFiles, size, false), repeats),
  };
  std::printf(
      "coding_bench: %ld MiB buffers in memory, best of %d rounds; MB/s of original bytes\n\n", mib,
      repeats);
  std::printf("%-8s %12s %12s %12s %12s %9s %9s\n", "buffer", "ours enc", "zlib enc", "ours dec",
              "zlib dec", "enc ratio", "dec ratio");
  for (const Report& r : reports) {
    std::printf("%-8s %12.0f %12.0f %12.0f %12.0f %8.2fx %8.2fx\n", r.name.c_str(), r.encode,
                r.zlibEncode, r.decode, r.zlibDecode, r.encode / r.zlibEncode,
                r.decode / r.zlibDecode);
  }
  std::printf("\nBy CPU time of all threads (MB per CPU second):\n");
  for (const Report& r : reports) {
    std::printf("%-8s %12.0f %12.0f %12.0f %12.0f %8.2fx %8.2fx\n", r.name.c_str(), r.encodeCpu,
                r.zlibEncodeCpu, r.decodeCpu, r.zlibDecodeCpu, r.encodeCpu / r.zlibEncodeCpu,
                r.decodeCpu / r.zlibDecodeCpu);
  }
  std::printf("\n%-8s %14s %14s %16s %10s\n", "buffer", "ours (bytes)", "zlib (bytes)",
              "total bits / 8", "ours-total");
  for (const Report& r : reports) {
    std::printf("%-8s %14zu %14zu %16s %10lld\n", r.name.c_str(), r.ours, r.zlib,
                r.totalBytes.c_str(), static_cast<long long>(r.ours) - std::stoll(r.totalBytes));
  }
  return 0;
}

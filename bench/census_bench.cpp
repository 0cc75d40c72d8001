// census_bench: how fast the census reads a large file from the page cache,
// next to the plain ways of reading and counting the same bytes, with the
// ratios between them printed after the runs.
//
//   census_bench [--file_mib=N] [benchmark flags]
//
// The large file is N MiB (default 1024, or $HUFF_BENCH_FILE_MIB); the slow
// byte-at-a-time loops run on a file of a sixteenth of that size. Each
// benchmark runs for at least 2 s (a 1 GiB file gives only one or two
// iterations in the library's default 0.5 s) unless --benchmark_min_time says
// otherwise; --benchmark_repetitions=N makes the summary use the medians.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "bench/bench_file.h"
#include "bench/process_run.h"
#include "bench/ratio_reporter.h"
#include "bench/reference_counts.h"
#include "model/census.h"
#include "model/model_state.h"

namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;
constexpr std::uint64_t kDefaultFileMiB = 1024;
constexpr std::uint64_t kMinFileMiB = 16;  // So that the small file is at least 1 MiB.
constexpr std::uint64_t kMaxFileMiB = 1024 * 1024;

// Takes --file_mib=N out of argv (so that the benchmark library does not see
// it), else $HUFF_BENCH_FILE_MIB, else the default. Returns 0 when the value
// given is not a plain decimal number of at most kMaxFileMiB.
std::uint64_t TakeFileMiB(int& argc, char** argv) {
  const char* text = std::getenv("HUFF_BENCH_FILE_MIB");
  static constexpr char kFlag[] = "--file_mib=";
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kFlag, sizeof kFlag - 1) == 0) {
      text = argv[i] + sizeof kFlag - 1;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  if (text == nullptr) return kDefaultFileMiB;
  if (*text < '0' || *text > '9') return 0;
  char* end = nullptr;
  const unsigned long long mib = std::strtoull(text, &end, 10);
  return (*end == '\0' && mib <= kMaxFileMiB) ? mib : 0;
}

// argv with --benchmark_min_time=2 added unless the caller chose a minimum
// time; null-terminated like argv.
std::vector<char*> WithDefaultMinTime(int argc, char** argv) {
  static char kDefaultMinTime[] = "--benchmark_min_time=2";
  std::vector<char*> args(argv, argv + argc);
  bool chosen = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--benchmark_min_time", 20) == 0) chosen = true;
  }
  if (!chosen) args.insert(args.begin() + 1, kDefaultMinTime);
  args.push_back(nullptr);
  return args;
}

std::string SizeLabel(const BenchFile& file) {
  return std::to_string(file.size() / kMiB) + " MiB file";
}

void Finish(benchmark::State& state, const BenchFile& file) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
  state.SetLabel(SizeLabel(file));
}

// Opens the file or marks the benchmark as failed.
std::FILE* OpenOrSkip(benchmark::State& state, const BenchFile& file) {
  std::FILE* stream = std::fopen(file.path().c_str(), "rb");
  if (stream == nullptr) state.SkipWithError("cannot open the benchmark file");
  return stream;
}

// The census exactly as the Open command runs it: open, TakeCensus (which
// counts, closes, and orders the leaves).
void BM_TakeCensus(benchmark::State& state, const BenchFile* file) {
  for (auto _ : state) {
    ResetModel();
    std::FILE* stream = OpenOrSkip(state, *file);
    if (stream == nullptr) break;
    TakeCensus(stream);
    benchmark::DoNotOptimize(NodePool.data());
  }
  ResetModel();
  Finish(state, *file);
}

// A whole `huffdump --codes FILE` process: start-up, census, tree, codes.
void BM_HuffdumpCodes(benchmark::State& state, const BenchFile* file) {
  for (auto _ : state) {
    if (RunToDevNull({HUFFDUMP_PATH, "--codes", file->path()}) != 0) {
      state.SkipWithError("huffdump did not exit with status 0");
      break;
    }
  }
  Finish(state, *file);
}

// `cat FILE > /dev/null`: how fast the kernel hands the file's pages out.
void BM_Cat(benchmark::State& state, const BenchFile* file) {
  for (auto _ : state) {
    if (RunToDevNull({"cat", file->path()}) != 0) {
      state.SkipWithError("cat did not exit with status 0");
      break;
    }
  }
  Finish(state, *file);
}

template <ReferenceCounts (*Count)(std::FILE*)>
void BM_Reference(benchmark::State& state, const BenchFile* file) {
  for (auto _ : state) {
    std::FILE* stream = OpenOrSkip(state, *file);
    if (stream == nullptr) break;
    ReferenceCounts counts = Count(stream);
    std::fclose(stream);
    benchmark::DoNotOptimize(counts);
  }
  Finish(state, *file);
}

// Before anything is timed: the census must count this file exactly as the
// plain reference does, or its speed means nothing.
bool CensusAgreesWithReference(const BenchFile& file) {
  std::FILE* stream = std::fopen(file.path().c_str(), "rb");
  if (stream == nullptr) return false;
  const ReferenceCounts expected = CountFourTables(stream);
  std::fclose(stream);

  ResetModel();
  stream = std::fopen(file.path().c_str(), "rb");
  if (stream == nullptr) return false;
  TakeCensus(stream);
  ReferenceCounts got{};
  for (std::int32_t i = 0; i < UsedSlots; ++i) got[NodePool[i].chr] = NodePool[i].cnt;
  ResetModel();
  return got == expected;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::cout << "census_bench [--file_mib=N] [benchmark flags]\n"
                   "  --file_mib=N  size of the large file in MiB (default 1024, or\n"
                   "                $HUFF_BENCH_FILE_MIB); the slow loops use N/16 MiB\n\n";
    }
  }
  const std::uint64_t fileMiB = TakeFileMiB(argc, argv);
  std::vector<char*> args = WithDefaultMinTime(argc, argv);
  int argCount = static_cast<int>(args.size()) - 1;
  benchmark::Initialize(&argCount, args.data());
  if (benchmark::ReportUnrecognizedArguments(argCount, args.data())) return 2;
  if (fileMiB < kMinFileMiB) {
    std::cerr << "census_bench: --file_mib / HUFF_BENCH_FILE_MIB must be a number of MiB from "
              << kMinFileMiB << " to " << kMaxFileMiB << '\n';
    return 2;
  }

  try {
    std::cerr << "census_bench: writing and caching a " << fileMiB << " MiB file and a "
              << fileMiB / 16 << " MiB file...\n";
    const BenchFile large(fileMiB * kMiB);
    const BenchFile small(fileMiB * kMiB / 16);
    if (!CensusAgreesWithReference(large)) {
      std::cerr << "census_bench: TakeCensus's counts differ from the reference count\n";
      return 1;
    }

    benchmark::RegisterBenchmark("cat_to_dev_null", BM_Cat, &large)->UseRealTime();
    benchmark::RegisterBenchmark("four_table_fread", BM_Reference<CountFourTables>, &large)
        ->UseRealTime();
    benchmark::RegisterBenchmark("TakeCensus", BM_TakeCensus, &large)->UseRealTime();
    benchmark::RegisterBenchmark("huffdump_codes", BM_HuffdumpCodes, &large)->UseRealTime();
    benchmark::RegisterBenchmark("getc_unlocked", BM_Reference<CountGetcUnlocked>, &small)
        ->UseRealTime();
    benchmark::RegisterBenchmark("naive_fgetc_feof", BM_Reference<CountNaiveFgetc>, &small)
        ->UseRealTime();

    RatioReporter reporter({
        {"TakeCensus / cat", "TakeCensus", "cat_to_dev_null"},
        {"TakeCensus / four_table_fread", "TakeCensus", "four_table_fread", 1.0},
        {"huffdump_codes / four_table_fread", "huffdump_codes", "four_table_fread", 1.0},
        {"TakeCensus / naive_fgetc_feof", "TakeCensus", "naive_fgetc_feof"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
  } catch (const std::exception& e) {
    std::cerr << "census_bench: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

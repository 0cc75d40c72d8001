#include "tools/run_coding.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "coding/block_code.h"
#include "coding/block_stream.h"
#include "model/byte_count_paths.h"
#include "tools/atomic_output.h"
#include "tools/printable.h"

namespace {

int Fail(std::ostream& err, const std::string& name, const std::string& reason) {
  err << "huffdump: " << Printable(name) << ": " << reason << '\n';
  return 1;
}

// A failure to read the input or to write the output, with its errno.
struct InputError {
  int error;
};
struct OutputError {
  int error;
};
// The input's bytes differ between the two reads of --one-code.
struct InputChanged {};

class FileSource : public ByteSource {
 public:
  explicit FileSource(int fd) : fd_(fd) {}
  std::size_t Read(std::uint8_t* p, std::size_t size) override {
    for (;;) {
      const ssize_t n = read(fd_, p, size);
      if (n >= 0) {
        total_ += static_cast<std::uint64_t>(n);
        return static_cast<std::size_t>(n);
      }
      if (errno != EINTR) throw InputError{errno};
    }
  }
  std::uint64_t total() const { return total_; }

 private:
  int fd_;
  std::uint64_t total_ = 0;
};

class StreamSink : public ByteSink {
 public:
  explicit StreamSink(std::ostream& out) : out_(out) {}
  void Write(const std::uint8_t* p, std::size_t size) override {
    out_.write(reinterpret_cast<const char*>(p), static_cast<std::streamsize>(size));
    if (!out_) throw OutputError{errno};
  }

 private:
  std::ostream& out_;
};

class FileSink : public ByteSink {
 public:
  explicit FileSink(AtomicFile& file) : file_(file) {}
  void Write(const std::uint8_t* p, std::size_t size) override {
    if (const int error = file_.Write(p, size)) throw OutputError{error};
  }

 private:
  AtomicFile& file_;
};

// Closes a descriptor on every path.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

int DefaultThreads() {
  // More threads than this would take memory for their blocks and gain
  // little, as the reading and writing stay on one.
  constexpr unsigned kMostByDefault = 16;
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostByDefault));
}

// The code of --one-code: the whole file's, read once through.
CodeLengths WholeFileLengths(FileSource& source, const DumpOptions& options) {
  ByteCounts counts{};
  const CountPath path = ChosenCountPath();
  std::vector<std::uint8_t> piece(std::size_t{1} << 20);
  while (const std::size_t n = source.Read(piece.data(), piece.size())) {
    CountBlockWith(path, piece.data(), n, counts);
  }
  return CodeLengthsFor(counts, options.maxLength);
}

// Runs the coder from `fd` into `sink`. Returns the damage of a file to
// decode, if any.
std::optional<std::string> Code(const DumpOptions& options, int fd, ByteSink& sink) {
  FileSource source(fd);
  const int threads = options.threads.value_or(DefaultThreads());
  if (options.output == DumpOutput::kDecode) return DecodeAnyVersion(source, sink, threads);
  BlockStreamOptions streamOptions;
  streamOptions.blockSize = options.blockSize.value_or(kDefaultBlockSize);
  streamOptions.threads = threads;
  if (!options.oneCode) {
    const std::optional<int> maxLength = options.maxLength;
    EncodeBlockStream(
        source, sink,
        [maxLength](const std::uint8_t* data, std::size_t size) {
          return BlockCodeLengths(data, size, maxLength);
        },
        streamOptions);
    return std::nullopt;
  }
  const CodeLengths lengths = WholeFileLengths(source, options);
  const std::uint64_t total = source.total();
  if (lseek(fd, 0, SEEK_SET) != 0) throw InputError{errno};
  FileSource again(fd);
  EncodeBlockStream(
      again, sink,
      [&lengths](const std::uint8_t* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
          if (lengths[data[i]] == kNoCode) throw InputChanged{};
        }
        return lengths;
      },
      streamOptions);
  if (again.total() != total) throw InputChanged{};
  return std::nullopt;
}

}  // namespace

int RunCoding(const DumpOptions& options, std::ostream& out, std::ostream& err) {
  const Descriptor input{options.file == "-" ? dup(STDIN_FILENO)
                                             : open(options.file.c_str(), O_RDONLY | O_CLOEXEC)};
  if (input.fd < 0) return Fail(err, options.file, std::strerror(errno));
  if (options.oneCode && lseek(input.fd, 0, SEEK_CUR) < 0) {
    return Fail(err, options.file, "--one-code needs a file that can be read twice");
  }
  std::unique_ptr<AtomicFile> file;
  std::unique_ptr<ByteSink> sink;
  if (options.outputFile) {
    file = std::make_unique<AtomicFile>(*options.outputFile);
    if (const auto error = file->Open()) return Fail(err, *options.outputFile, *error);
    sink = std::make_unique<FileSink>(*file);
  } else {
    sink = std::make_unique<StreamSink>(out);
  }
  const std::string outputName = options.outputFile.value_or("standard output");
  try {
    if (const auto damage = Code(options, input.fd, *sink)) {
      out.flush();
      return Fail(err, options.file, *damage);
    }
  } catch (const InputError& e) {
    return Fail(err, options.file, std::strerror(e.error));
  } catch (const OutputError& e) {
    return Fail(err, outputName, std::strerror(e.error));
  } catch (const InputChanged&) {
    return Fail(err, options.file, "the file changed while it was read");
  } catch (const LengthLimitTooShort& e) {
    err << "huffdump: --max-length " << e.limit << " is too short for " << e.values
        << " byte values; the least that works is " << e.least << '\n'
        << kDumpTryHelp;
    return 2;
  } catch (const std::bad_alloc&) {
    // Only a version 1 file is held whole; blocks take a bounded amount.
    return Fail(err, options.file,
                options.output == DumpOutput::kDecode
                    ? "the original length is too large to hold in memory"
                    : std::strerror(ENOMEM));
  } catch (const std::system_error& e) {
    // No thread could be started.
    return Fail(err, options.file, e.code().message());
  }
  if (file) {
    if (const auto error = file->Commit()) return Fail(err, *options.outputFile, *error);
    return 0;
  }
  out.flush();
  if (!out) return Fail(err, "standard output", std::strerror(errno));
  return 0;
}

// huffdump --encode and --decode hold memory that does not grow with the
// input: 256 MiB go through a pipe into the encoder, on through a second
// pipe into the decoder and back to the test, and each process's peak
// resident size (getrusage through wait4) stays under 64 MiB; --stats of
// 256 MiB stays under 32 MiB.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::uint64_t kInputBytes = std::uint64_t{256} << 20;
constexpr long kAimKiB = 64 * 1024;

// Skewed bytes from a fixed seed, the same sequence on every call.
class Generator {
 public:
  void Fill(std::uint8_t* p, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
      state_ = state_ * 6364136223846793005u + 1442695040888963407u;
      const auto r = static_cast<unsigned>(state_ >> 40);
      p[i] = static_cast<std::uint8_t>(r & (r >> 8) & (i % 4096 < 2048 ? 0x7f : 0xff));
    }
  }

 private:
  std::uint64_t state_ = 301;
};

// Starts HUFFDUMP with `args`, standard input from `in` and output to `out`.
pid_t Start(const std::vector<const char*>& args, int in, int out,
            const std::vector<int>& closeInChild) {
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    for (const int fd : closeInChild) close(fd);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(HUFFDUMP_PATH));
    for (const char* arg : args) argv.push_back(const_cast<char*>(arg));
    argv.push_back(nullptr);
    execv(HUFFDUMP_PATH, argv.data());
    _exit(127);
  }
  return pid;
}

TEST(CodingMemoryTest, A256MiBPipeStaysUnder64MiBResidentInBothDirections) {
  int toEncoder[2];
  int toDecoder[2];
  int fromDecoder[2];
  ASSERT_EQ(pipe(toEncoder), 0);
  ASSERT_EQ(pipe(toDecoder), 0);
  ASSERT_EQ(pipe(fromDecoder), 0);
  const std::vector<int> all = {toEncoder[0], toEncoder[1],   toDecoder[0],
                                toDecoder[1], fromDecoder[0], fromDecoder[1]};
  const pid_t encoder = Start({"--encode", "-"}, toEncoder[0], toDecoder[1], all);
  const pid_t decoder = Start({"--decode", "-"}, toDecoder[0], fromDecoder[1], all);
  ASSERT_GT(encoder, 0);
  ASSERT_GT(decoder, 0);
  close(toEncoder[0]);
  close(toDecoder[0]);
  close(toDecoder[1]);
  close(fromDecoder[1]);

  std::thread writer([fd = toEncoder[1]] {
    Generator generator;
    std::vector<std::uint8_t> piece(std::size_t{1} << 20);
    for (std::uint64_t sent = 0; sent < kInputBytes; sent += piece.size()) {
      generator.Fill(piece.data(), piece.size());
      for (std::size_t done = 0; done < piece.size();) {
        const ssize_t n = write(fd, piece.data() + done, piece.size() - done);
        if (n <= 0) {
          close(fd);
          return;
        }
        done += static_cast<std::size_t>(n);
      }
    }
    close(fd);
  });

  Generator expected;
  std::vector<std::uint8_t> got(std::size_t{1} << 20);
  std::vector<std::uint8_t> want(got.size());
  std::uint64_t received = 0;
  bool same = true;
  std::size_t pending = 0;  // bytes of `want` generated but not yet compared
  std::size_t wantAt = 0;
  for (;;) {
    const ssize_t n = read(fromDecoder[0], got.data(), got.size());
    if (n <= 0) break;
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
      if (pending == 0) {
        expected.Fill(want.data(), want.size());
        pending = want.size();
        wantAt = 0;
      }
      same = same && got[i] == want[wantAt];
      ++wantAt;
      --pending;
    }
    received += static_cast<std::uint64_t>(n);
  }
  close(fromDecoder[0]);
  writer.join();

  for (const pid_t pid : {encoder, decoder}) {
    int status = 0;
    rusage usage{};
    ASSERT_EQ(wait4(pid, &status, 0, &usage), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (pid == encoder ? "encoder" : "decoder");
    EXPECT_LT(usage.ru_maxrss, kAimKiB) << (pid == encoder ? "encoder" : "decoder") << " peak KiB";
    RecordProperty(pid == encoder ? "encoder_peak_kib" : "decoder_peak_kib",
                   static_cast<int>(usage.ru_maxrss));
  }
  EXPECT_EQ(received, kInputBytes);
  EXPECT_TRUE(same);
}

// --stats streams as well: 256 MiB through a pipe in blocks of 4 KiB, 65,536
// entries in its list, while its peak resident size stays under 32 MiB.
TEST(CodingMemoryTest, StatsOfA256MiBPipeStayUnder32MiBResident) {
  int toStats[2];
  int fromStats[2];
  ASSERT_EQ(pipe(toStats), 0);
  ASSERT_EQ(pipe(fromStats), 0);
  const std::vector<int> all = {toStats[0], toStats[1], fromStats[0], fromStats[1]};
  const pid_t stats = Start({"--stats", "--block-size=4K", "-"}, toStats[0], fromStats[1], all);
  ASSERT_GT(stats, 0);
  close(toStats[0]);
  close(fromStats[1]);
  std::thread writer([fd = toStats[1]] {
    Generator generator;
    std::vector<std::uint8_t> piece(std::size_t{1} << 20);
    for (std::uint64_t sent = 0; sent < kInputBytes; sent += piece.size()) {
      generator.Fill(piece.data(), piece.size());
      for (std::size_t done = 0; done < piece.size();) {
        const ssize_t n = write(fd, piece.data() + done, piece.size() - done);
        if (n <= 0) {
          close(fd);
          return;
        }
        done += static_cast<std::size_t>(n);
      }
    }
    close(fd);
  });
  std::string out;
  std::vector<char> got(std::size_t{1} << 16);
  for (;;) {
    const ssize_t n = read(fromStats[0], got.data(), got.size());
    if (n <= 0) break;
    out.append(got.data(), static_cast<std::size_t>(n));
  }
  close(fromStats[0]);
  writer.join();
  int status = 0;
  rusage usage{};
  ASSERT_EQ(wait4(stats, &status, 0, &usage), stats);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_LT(usage.ru_maxrss, 32 * 1024) << "peak KiB";
  RecordProperty("stats_peak_kib", static_cast<int>(usage.ru_maxrss));
  std::size_t blocks = 0;
  for (std::size_t at = out.find("\"offset\""); at != std::string::npos;
       at = out.find("\"offset\"", at + 1)) {
    ++blocks;
  }
  EXPECT_EQ(blocks, kInputBytes / 4096);
}

}  // namespace

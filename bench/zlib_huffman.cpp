// zlib_huffman: zlib's Huffman-only mode as a whole process, the yardstick
// that huffdump --encode and --decode are timed against from outside.
//
//   zlib_huffman --encode < FILE > FILE.z     (deflate, level 1, Z_HUFFMAN_ONLY)
//   zlib_huffman --decode < FILE.z > FILE     (inflate)
//
// Streams standard input to standard output in 1 MiB pieces, as huffdump
// does, so that neither side is timed reading a whole file into memory.
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kPiece = std::size_t{1} << 20;

bool WriteAll(const unsigned char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(STDOUT_FILENO, data, size);
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Runs `step` (deflate or inflate) over standard input until it reports the
// stream's end or the input ends.
template <typename Step>
int Pump(z_stream& z, Step step, bool encoding) {
  std::vector<unsigned char> in(kPiece);
  std::vector<unsigned char> out(kPiece);
  bool inputEnded = false;
  for (;;) {
    if (z.avail_in == 0 && !inputEnded) {
      const ssize_t n = read(STDIN_FILENO, in.data(), in.size());
      if (n < 0) return 1;
      inputEnded = n == 0;
      z.next_in = in.data();
      z.avail_in = static_cast<uInt>(n);
    }
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int flush = encoding && inputEnded ? Z_FINISH : Z_NO_FLUSH;
    const int result = step(&z, flush);
    if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) return 1;
    if (!WriteAll(out.data(), out.size() - z.avail_out)) return 1;
    if (result == Z_STREAM_END) return 0;
    if (inputEnded && z.avail_in == 0 && z.avail_out != 0) return encoding ? 1 : 2;
  }
}

}  // namespace

int main(int argc, char** argv) {
  z_stream z{};
  if (argc == 2 && std::strcmp(argv[1], "--encode") == 0) {
    if (deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_HUFFMAN_ONLY) != Z_OK) return 1;
    const int status = Pump(z, deflate, true);
    deflateEnd(&z);
    return status;
  }
  if (argc == 2 && std::strcmp(argv[1], "--decode") == 0) {
    if (inflateInit2(&z, 15) != Z_OK) return 1;
    const int status = Pump(z, inflate, false);
    inflateEnd(&z);
    if (status == 2) std::fprintf(stderr, "zlib_huffman: the input ended early\n");
    return status;
  }
  std::fprintf(stderr, "usage: zlib_huffman --encode|--decode < INPUT > OUTPUT\n");
  return 2;
}

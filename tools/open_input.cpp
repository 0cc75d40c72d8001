#include "tools/open_input.h"

#include <unistd.h>

std::FILE* OpenInput(const std::string& file) {
  if (file != "-") return std::fopen(file.c_str(), "rb");
  const int fd = dup(STDIN_FILENO);
  if (fd < 0) return nullptr;
  std::FILE* stream = fdopen(fd, "rb");
  if (stream == nullptr) close(fd);
  return stream;
}

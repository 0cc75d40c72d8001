// huffdump: the model on the command line (see run_dump.h).
#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>

#include "tools/dump_main.h"

int main(int argc, char** argv) {
  try {
    return HuffdumpMain(argc, argv, std::cout, std::cerr);
  } catch (const std::bad_alloc&) {
    // Past the file's own run (RunDump reports that one with the file's
    // name): the options or the help text found no memory.
    std::cerr << "huffdump: " << std::strerror(ENOMEM) << '\n';
    return 1;
  }
}

// huffdump: the model on the command line (see run_dump.h).
#include <iostream>

#include "tools/dump_main.h"

int main(int argc, char** argv) { return HuffdumpMain(argc, argv, std::cout, std::cerr); }

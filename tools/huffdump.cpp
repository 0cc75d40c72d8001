// huffdump: opens a file as the window's Open command does, clicks Generate
// as asked, and prints the resulting tree or code table.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <system_error>

#include "model/census.h"
#include "model/generation.h"
#include "model/listing.h"
#include "model/model_state.h"
#include "tools/code_table.h"
#include "tools/dump_options.h"
#include "tools/text_sink.h"

namespace {

int Fail(const std::string& file, const std::string& reason) {
  std::cerr << "huffdump: " << file << ": " << reason << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string usageError;
  const auto options = ParseDumpOptions(argc, argv, usageError);
  if (!options) {
    std::cerr << "huffdump: " << usageError << "\n\n" << kDumpUsage;
    return 2;
  }
  if (options->help) {
    std::cout << kDumpUsage;
    return 0;
  }

  ResetModel();
  std::FILE* stream = std::fopen(options->file.c_str(), "rb");
  if (stream == nullptr) return Fail(options->file, std::strerror(errno));
  try {
    TakeCensus(stream);
  } catch (const std::system_error& e) {
    return Fail(options->file, std::strerror(e.code().value()));
  }

  // Each click is what the Generate button does: run, and mark the tree
  // complete when one root is left; clicks past completion change nothing.
  const bool stepMode = options->steps.has_value();
  const std::uint64_t clicks = stepMode ? *options->steps : 1;
  for (std::uint64_t click = 0; click < clicks; ++click) {
    if (!RunGeneration(stepMode)) break;
    CompleteIfSingleRoot();
  }

  // The listing goes to a buffer first so that nothing reaches standard
  // output unless the whole run succeeded.
  std::ostringstream listing;
  TextSink sink(listing);
  ListRoots(sink);
  if (options->codes) {
    std::ostringstream table;
    WriteCodeTable(table);
    std::cout << table.str();
  } else {
    std::cout << listing.str();
  }
  std::cout.flush();
  if (!std::cout) return Fail("standard output", std::strerror(errno));
  return 0;
}

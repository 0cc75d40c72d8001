// Command-line options of huffdump.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct DumpOptions {
  // Generate clicks in step mode; none: one click with step mode off.
  std::optional<std::uint64_t> steps;
  bool codes = false;  // Print the code table instead of the listing.
  bool help = false;
  std::string file;
};

extern const char kDumpUsage[];

// Parses argv[1..argc-1]. Returns the options, or nothing after writing the
// reason for a usage error to `error`.
std::optional<DumpOptions> ParseDumpOptions(int argc, const char* const* argv, std::string& error);

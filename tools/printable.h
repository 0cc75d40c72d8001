// Text from the command line or the file system, made fit for a one-line
// message.
#pragma once

#include <string>

// `text` with every control character written as an escape: "\n", "\r",
// "\t", or "\x" and two hexadecimal digits. Every other byte, UTF-8 included,
// is kept, so a name reads as it was given and its message stays on one
// line.
std::string Printable(const std::string& text);

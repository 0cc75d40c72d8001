#include "platform/ansi_string.h"

#include <cstdarg>
#include <cstdio>
#include <ostream>
#include <utility>

AnsiString::AnsiString(const char* text) : text_(text != nullptr ? text : "") {}

AnsiString::AnsiString(std::string text) : text_(std::move(text)) {}

AnsiString& AnsiString::sprintf(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (length < 0) {
    va_end(again);
    text_.clear();
    return *this;
  }
  // vsnprintf writes the terminating NUL too; std::string keeps room for it
  // past size(), so the buffer is written in place and then trimmed.
  text_.assign(static_cast<std::size_t>(length), '\0');
  std::vsnprintf(text_.data(), text_.size() + 1, format, again);
  va_end(again);
  return *this;
}

AnsiString& AnsiString::operator+=(const AnsiString& tail) {
  text_ += tail.text_;
  return *this;
}

std::ostream& operator<<(std::ostream& out, const AnsiString& text) { return out << text.str(); }

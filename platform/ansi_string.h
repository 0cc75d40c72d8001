// AnsiString: the 8-bit text type of the window layer.
//
// It holds UTF-8 bytes, which is what the program's own texts are written in
// and what Linux file names are; the conversion to Qt's UTF-16 happens only
// where a text meets a widget (see qt_text.h). A value type: copies are
// independent.
#pragma once

#include <iosfwd>
#include <string>

class AnsiString {
 public:
  AnsiString() = default;
  // Implicit, so that string literals can be given wherever a text is
  // expected. A null pointer gives the empty text.
  AnsiString(const char* text);  // NOLINT(google-explicit-constructor)
  AnsiString(std::string text);  // NOLINT(google-explicit-constructor)

  // The bytes, NUL-terminated; valid until the text is next changed.
  const char* c_str() const { return text_.c_str(); }
  const std::string& str() const { return text_; }
  // Length in bytes, not characters.
  int Length() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }

  // Replaces the content with `format` filled in as printf does, and returns
  // *this, so that `AnsiString().sprintf("%hd", value)` reads as one value.
  AnsiString& sprintf(const char* format, ...) __attribute__((format(printf, 2, 3)));

  AnsiString& operator+=(const AnsiString& tail);

  friend AnsiString operator+(AnsiString head, const AnsiString& tail) { return head += tail; }
  friend bool operator==(const AnsiString& a, const AnsiString& b) { return a.text_ == b.text_; }
  friend bool operator!=(const AnsiString& a, const AnsiString& b) { return a.text_ != b.text_; }

 private:
  std::string text_;
};

// Writes the bytes as they are; lets test frameworks print texts.
std::ostream& operator<<(std::ostream& out, const AnsiString& text);

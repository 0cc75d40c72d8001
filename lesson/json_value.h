// A small, strict JSON reader and the string writer for the lesson document.
// It reads JSON as RFC 8259 defines it, with every choice the RFC leaves open
// made the refusing way, so that two readers never see two different
// documents in one text: a member name given twice, a string that is not
// UTF-8 or holds half a surrogate pair, and anything after the value are
// errors. Depth is bounded, so no input makes it recurse without end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct JsonMember;

// One value. Numbers keep the text they were written with, so that the
// caller decides what is an integer and what is in range.
struct JsonValue {
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };
  Kind kind = Kind::kNull;
  bool boolean = false;             // kBool.
  std::string text;                 // kString: its UTF-8; kNumber: its token.
  std::vector<JsonValue> items;     // kArray.
  std::vector<JsonMember> members;  // kObject, in the order written; names distinct.
};

struct JsonMember {
  std::string name;
  JsonValue value;
};

enum class JsonErrorKind {
  kNone,
  kSyntax,           // Not JSON: a stray character, an unclosed value, text after the value.
  kBadText,          // A string that is not UTF-8, or a \u escape of half a surrogate pair.
  kTooDeep,          // Arrays and objects nested deeper than the limit.
  kDuplicateMember,  // One object names a member twice.
};

struct JsonError {
  JsonErrorKind kind = JsonErrorKind::kNone;
  // kDuplicateMember: the name given twice. Otherwise the name of the
  // outermost object's member in whose value the error lies, or empty when
  // it lies outside any (or the outermost value is no object).
  std::string member;
};

struct JsonParse {
  JsonValue value;  // Meaningful only without an error.
  JsonError error;
};

// REQUIRES: maxDepth >= 1.
// Reads `text` as one JSON value, surrounded by nothing but JSON's white
// space (and one UTF-8 byte order mark at the start, which editors write).
// The outermost array or object is at depth 1 and each one inside it one
// deeper; a scalar adds no depth. Recursion never goes deeper than maxDepth.
JsonParse ParseJson(std::string_view text, int maxDepth);

// Appends `text` as a JSON string, quotes included: '"' and '\' escaped,
// the control characters below U+0020 as \b \f \n \r \t or \u00XX, every
// other byte as it is, so that UTF-8 stays readable and each character takes
// the fewest bytes JSON allows.
// REQUIRES: `text` is UTF-8 (it is written as it is).
void AppendJsonString(std::string& out, std::string_view text);

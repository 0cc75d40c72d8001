// A lesson: what a web page link or a saved file holds so that opening it
// shows the same tree at the same step: the text or the counts, how they are
// counted, the tie rule, the step, and the page's modes. The document is
// JSON, defined for teachers and developers in docs/lesson-format.md; this
// header reads and writes it, and the link form that carries it in a URL's
// fragment (which a browser never sends to a server).
//
// Nothing here throws or aborts on any input: every failure comes back as a
// LessonError, whose kind and member let the caller say in one line, in its
// own language, what is wrong (LessonErrorPattern).
//
// A page uses it so: on opening, ReadLessonFragment(the URL's fragment);
// kNoLesson there means there is nothing to show, any other error is said
// with LessonErrorPattern(error.kind) and error.argument in place of %1.
// To copy a link, CheckLesson(the document shown) and, when it is kNone,
// the page's address + "#" + LessonLinkFragment(document). A file holds
// WriteLesson(document) and is read back by ReadLesson.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/huff_node.h"
#include "model/symbol_unit.h"
#include "model/tie_rules.h"

// The value of "format" that marks a lesson, and the one "version" that
// this reader reads and this writer writes.
constexpr char kLessonFormatTag[] = "huffview-lesson";
constexpr int kLessonVersion = 1;

// Limits. A document beyond one of them is refused (kTooLarge), so that a
// link or a file that someone hands over cannot make a reader use much
// memory or time.
constexpr std::size_t kMaxLessonBytes = std::size_t{256} * 1024;  // The whole JSON text.
constexpr std::size_t kMaxLessonMessageBytes =
    std::size_t{64} * 1024;                     // "message", in UTF-8 bytes.
constexpr std::size_t kMaxLessonCounts = 4096;  // "counts" pairs.
constexpr int kMaxLessonDepth = 8;              // Nesting of arrays and objects.
constexpr std::size_t kMaxLessonLinkPayload = (kMaxLessonBytes * 4 + 2) / 3;  // Base64url chars.
// Range limits (a value beyond them is kBadField, not kTooLarge). Counts are
// at most 2^53 - 1 in total, so that every node's count stays exact in a
// script's numbers and no sum can wrap the model's Count. No tree within the
// other limits needs more merges than kMaxLessonStep.
constexpr Count kMaxLessonTotalCount = (Count{1} << 53) - 1;
constexpr std::size_t kMaxLessonStep = 65535;

// One leaf of a lesson given by its counts: a byte value 0..255 (unit
// kBytes) or a Unicode code point 0..0x10FFFF, not a surrogate (unit
// kCharacters), and how often it occurs, at least once.
struct LessonCount {
  int symbol = 0;
  Count count = 0;
  bool operator==(const LessonCount& other) const {
    return symbol == other.symbol && count == other.count;
  }
};

// One lesson; every field's default is what a document without its member
// means. A lesson is given either by `message` or by `counts`: when `counts`
// is not empty it gives the leaves and `message` must be empty; otherwise
// `message` is the text. An empty message and empty counts are one lesson,
// the one with no leaves.
struct LessonDocument {
  std::string message;                        // The text typed or pasted, UTF-8.
  std::vector<LessonCount> counts;            // In the order given; symbols distinct.
  SymbolUnit unit = SymbolUnit::kCharacters;  // How `message` is counted, what symbols are.
  TieRule tie = TieRule::kSort;
  std::size_t step = 0;   // Merges done. The reader does not know the tree: the caller clamps.
  bool complete = false;  // The tree marked complete (meaningful only at the last merge).
  bool predict = false;   // Prediction mode on.
  std::string lang;       // "ja" or "en"; empty: the reader's own choice.

  bool operator==(const LessonDocument& other) const;
  bool operator!=(const LessonDocument& other) const { return !(*this == other); }
};

enum class LessonErrorKind {
  kNone,             // No error.
  kNotJson,          // Not JSON at all: a syntax error or text after the document.
  kBadText,          // A string that is not UTF-8 or holds half a surrogate pair (\uD800).
  kTooDeep,          // Arrays and objects nested deeper than kMaxLessonDepth.
  kDuplicateMember,  // A member named twice in one object.
  kNotALesson,       // JSON, but no object with "format": "huffview-lesson" and a "version".
  kUnknownVersion,   // A "version" other than kLessonVersion.
  kBadField,         // A known member of the wrong type or out of its range.
  kMessageOrCounts,  // Both "message" and "counts", or neither.
  kTooLarge,         // The document, "message" or "counts", or the link, beyond its limit.
  kBadLink,          // A link whose lesson is not base64url as LessonLinkFragment writes it.
  kNoLesson,         // A fragment that holds no lesson at all (not "lesson=...").
};

struct LessonError {
  LessonErrorKind kind = LessonErrorKind::kNone;
  // The member concerned ("step", "counts", the name given twice), or empty
  // when the error is about the whole document or link. For an error inside
  // a member's value (a bad character in "message"), that member.
  std::string member;
  // What %1 stands for in LessonErrorPattern(kind): the member for kBadField
  // and kDuplicateMember, the version as written for kUnknownVersion; empty
  // for the kinds whose pattern has no %1. A name or version from the input
  // is cut to at most 32 bytes (on a character boundary), then "…".
  std::string argument;

  bool operator==(const LessonError& other) const {
    return kind == other.kind && member == other.member && argument == other.argument;
  }
};

// Either a document (ok()) or why there is none.
struct LessonResult {
  LessonDocument document;  // Meaningful only when ok().
  LessonError error;
  bool ok() const { return error.kind == LessonErrorKind::kNone; }
};

// Whether `document` can be written and read back: kind kNone exactly when
// ReadLesson(WriteLesson(document)) gives `document` back. Otherwise the
// first problem, as the kind and member that the reader gives for the same
// value in a text: a message that is not UTF-8 (kBadText) or beyond its
// limit (kTooLarge), counts beyond theirs or with a symbol or count out of
// range or a symbol twice, a message and counts both, a unit or tie that is
// none of the enumerators, a step beyond kMaxLessonStep, a lang other than
// "", "ja" and "en" (kBadField), a written text beyond kMaxLessonBytes
// (kTooLarge, no member). A caller that builds a document (a page from
// what the user typed) asks this before it offers a link or saves a file.
LessonError CheckLesson(const LessonDocument& document);

// The document as compact JSON (no white space), its members in a fixed
// order: "format", "version", then "message" or "counts", "unit", "tie",
// "step", "complete", "predict", "lang", each of these last ones only when
// it differs from its default. Strings are escaped as JSON requires and
// nothing more: non-ASCII characters are written as their UTF-8.
// Whenever CheckLesson(document) is kNone, ReadLesson(WriteLesson(document))
// gives `document` back; and the text is never longer than any document
// text that ReadLesson read `document` from.
std::string WriteLesson(const LessonDocument& document);

// Reads one lesson document: a text beyond kMaxLessonBytes is kTooLarge
// before anything is read. Unknown members are ignored (a newer writer
// may add some); a known member of the wrong type or out of range is an
// error, and so is any JSON that a strict reader refuses: invalid UTF-8,
// half a surrogate pair, a member twice, a number where an integer is
// wanted that is not written as one (1.0, 1e2), anything after the object.
LessonResult ReadLesson(std::string_view json);

// The fragment of a link that opens `document`: "lesson=" and the UTF-8
// bytes of WriteLesson(document) in base64url without padding (RFC 4648,
// section 5). The caller puts it after its page's address and a '#'.
std::string LessonLinkFragment(const LessonDocument& document);

// Reads the lesson in a link's fragment, with or without its leading '#'.
// Anything but "lesson=" and a payload is kNoLesson; a payload longer than
// kMaxLessonLinkPayload is kTooLarge (checked before anything is decoded);
// one that is not exactly what LessonLinkFragment writes for some bytes is
// kBadLink; the bytes are then read by ReadLesson.
LessonResult ReadLessonFragment(std::string_view fragment);

// The one-line Japanese message for `kind`, with %1 where
// LessonError::argument goes; empty for kNone. Each is marked for Qt's
// translation tools in the context "Lesson", so a caller that speaks
// another language looks the pattern up there and then fills in %1.
std::string LessonErrorPattern(LessonErrorKind kind);

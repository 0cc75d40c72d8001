// Reading and writing the lesson document. The reader goes in two passes:
// first each known member's type, as it is written, then the values against
// their ranges, by the same checks that CheckLesson makes of a document
// built in memory, so that what the writer may write and what the reader
// accepts cannot drift apart.
#include "lesson/lesson_document.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "lesson/json_value.h"
#include "lesson/wording.h"
#include "model/utf8.h"

namespace {

// The two values of "unit" that the reader accepts. WriteLesson spells "bytes" out in its own
// literal, so a change here must be made there too.
constexpr char kCharacters[] = "characters";
constexpr char kBytes[] = "bytes";
constexpr std::size_t kShownBytes = 32;

// Copies the member into the argument for kBadField alone: kTooLarge for "message" names the
// member but leaves the argument empty. ReadLesson builds its duplicate-member and unknown-version
// errors directly, because their arguments come from the input and must be cut by Shown.
LessonError Error(LessonErrorKind kind, const std::string& member = {}) {
  const bool named = kind == LessonErrorKind::kBadField;
  return {kind, member, named ? member : std::string()};
}

// `text` cut to at most kShownBytes on a character boundary, then "…", for
// a name or number from the input shown inside a message.
std::string Shown(const std::string& text) { return Excerpt(text, kShownBytes); }

// The value of an integer written without sign, fraction or exponent and at
// most `max`, or nothing.
std::optional<std::uint64_t> Unsigned(const JsonValue& value, std::uint64_t max) {
  // The JSON token may still carry a sign, fraction or exponent; the loop refuses those at their
  // first character that is no digit.
  if (value.kind != JsonValue::Kind::kNumber || value.text.empty()) return std::nullopt;
  std::uint64_t number = 0;
  for (const char c : value.text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, so `number` can neither pass `max` nor wrap. With max 65535 and
    // number 6553, digit 5 passes since 65530 / 10 = 6553, while digit 6 fails since 65529 / 10 =
    // 6552. The test of digit > max comes first to keep max - digit from wrapping when max is
    // below 9.
    if (digit > max || number > (max - digit) / 10) return std::nullopt;
    number = number * 10 + digit;
  }
  return number;
}

// The result points into `object` and lives no longer than it. Names are distinct after parsing,
// so the first match is the only one. A value that is no object has no members and gives nullptr.
const JsonValue* Find(const JsonValue& object, const char* name) {
  for (const JsonMember& member : object.members) {
    if (member.name == name) return &member.value;
  }
  return nullptr;
}

bool IsSurrogate(int symbol) { return symbol >= 0xD800 && symbol <= 0xDFFF; }

// The checks of values against their ranges, shared by the reader and
// CheckLesson; everything but the written length.
LessonError CheckValues(const LessonDocument& document) {
  if (document.message.size() > kMaxLessonMessageBytes) {
    return Error(LessonErrorKind::kTooLarge, "message");
  }
  // For a text that was read, the JSON reader has already refused bad UTF-8; this catches
  // documents built in memory.
  if (FirstInvalidUtf8(document.message)) return Error(LessonErrorKind::kBadText, "message");
  if (!document.counts.empty() && !document.message.empty()) {
    return Error(LessonErrorKind::kMessageOrCounts);
  }
  if (document.counts.size() > kMaxLessonCounts) return Error(LessonErrorKind::kTooLarge, "counts");
  // The unit comes before the counts because it decides the range of their symbols: 200000 is a
  // possible code point but no byte.
  const bool bytes = document.unit == SymbolUnit::kBytes;
  if (!bytes && document.unit != SymbolUnit::kCharacters) {
    return Error(LessonErrorKind::kBadField, "unit");
  }
  std::vector<int> symbols;
  symbols.reserve(document.counts.size());
  Count total = 0;
  for (const LessonCount& leaf : document.counts) {
    const int maxSymbol = bytes ? 0xFF : 0x10FFFF;
    // `total` never exceeds the limit, so the subtraction cannot wrap, and testing the remainder
    // keeps the sum from overflowing. With 10 left to the limit, a count of 10 passes and 11 is
    // refused.
    if (leaf.symbol < 0 || leaf.symbol > maxSymbol || (!bytes && IsSurrogate(leaf.symbol)) ||
        leaf.count == 0 || leaf.count > kMaxLessonTotalCount - total) {
      return Error(LessonErrorKind::kBadField, "counts");
    }
    total += leaf.count;
    symbols.push_back(leaf.symbol);
  }
  // Sorting a copy brings equal symbols side by side, and the document keeps its own order of
  // counts.
  std::sort(symbols.begin(), symbols.end());
  if (std::adjacent_find(symbols.begin(), symbols.end()) != symbols.end()) {
    return Error(LessonErrorKind::kBadField, "counts");
  }
  if (TieRuleRowOf(document.tie) == nullptr) return Error(LessonErrorKind::kBadField, "tie");
  if (document.step > kMaxLessonStep) return Error(LessonErrorKind::kBadField, "step");
  if (!document.lang.empty() && document.lang != "ja" && document.lang != "en") {
    return Error(LessonErrorKind::kBadField, "lang");
  }
  return {};
}

// Reads "counts": an array of [symbol, count] pairs of integers. The ranges
// are CheckValues's.
bool ReadCounts(const JsonValue& value, std::vector<LessonCount>& counts, LessonError& error) {
  if (value.kind != JsonValue::Kind::kArray) {
    error = Error(LessonErrorKind::kBadField, "counts");
    return false;
  }
  // Checked before the loop, so an overlong array is refused without converting its pairs.
  if (value.items.size() > kMaxLessonCounts) {
    error = Error(LessonErrorKind::kTooLarge, "counts");
    return false;
  }
  for (const JsonValue& pair : value.items) {
    const bool isPair = pair.kind == JsonValue::Kind::kArray && pair.items.size() == 2;
    const auto symbol = isPair ? Unsigned(pair.items[0], 0x10FFFF) : std::nullopt;
    const auto count = isPair ? Unsigned(pair.items[1], kMaxLessonTotalCount) : std::nullopt;
    if (!symbol || !count) {
      error = Error(LessonErrorKind::kBadField, "counts");
      return false;
    }
    // The symbol is at most 0x10FFFF here, so it fits an int. Whether it suits the unit is left to
    // CheckValues, as "unit" is not read yet.
    counts.push_back({static_cast<int>(*symbol), *count});
  }
  return true;
}

// Reads each known member of `root` that is present into `document`,
// checking its type; false with `error` set at the first one that is wrong.
bool ReadMembers(const JsonValue& root, LessonDocument& document, LessonError& error) {
  const auto bad = [&](const char* member) {
    error = Error(LessonErrorKind::kBadField, member);
    return false;
  };
  const auto string = [](const JsonValue* value) {
    return value->kind == JsonValue::Kind::kString;
  };
  const auto boolean = [&](const char* member, bool& field) {
    const JsonValue* value = Find(root, member);
    if (value == nullptr) return true;
    if (value->kind != JsonValue::Kind::kBool) return bad(member);
    field = value->boolean;
    return true;
  };
  const JsonValue* message = Find(root, "message");
  const JsonValue* counts = Find(root, "counts");
  // True when both are present or both absent. Presence counts, not content: an empty "message"
  // beside an empty "counts" is refused here, though CheckValues accepts a document in memory with
  // both fields empty.
  if ((message == nullptr) == (counts == nullptr)) {
    error = Error(LessonErrorKind::kMessageOrCounts);
    return false;
  }
  if (message != nullptr) {
    if (!string(message)) return bad("message");
    document.message = message->text;
  }
  if (counts != nullptr && !ReadCounts(*counts, document.counts, error)) return false;
  if (const JsonValue* unit = Find(root, "unit")) {
    if (!string(unit) || (unit->text != kCharacters && unit->text != kBytes)) return bad("unit");
    document.unit = unit->text == kBytes ? SymbolUnit::kBytes : SymbolUnit::kCharacters;
  }
  if (const JsonValue* tie = Find(root, "tie")) {
    const TieRuleRow* row = string(tie) ? FindTieRule(tie->text) : nullptr;
    if (row == nullptr) return bad("tie");
    document.tie = row->rule;
  }
  if (const JsonValue* step = Find(root, "step")) {
    const auto merges = Unsigned(*step, kMaxLessonStep);
    if (!merges) return bad("step");
    document.step = static_cast<std::size_t>(*merges);
  }
  if (!boolean("complete", document.complete) || !boolean("predict", document.predict)) {
    return false;
  }
  if (const JsonValue* lang = Find(root, "lang")) {
    // Only the type is checked here; CheckValues decides which languages are accepted.
    if (!string(lang)) return bad("lang");
    document.lang = lang->text;
  }
  return true;
}

LessonErrorKind FromJson(JsonErrorKind kind) {
  switch (kind) {
    case JsonErrorKind::kNone:
      return LessonErrorKind::kNone;
    case JsonErrorKind::kSyntax:
      return LessonErrorKind::kNotJson;
    case JsonErrorKind::kBadText:
      return LessonErrorKind::kBadText;
    case JsonErrorKind::kTooDeep:
      return LessonErrorKind::kTooDeep;
    case JsonErrorKind::kDuplicateMember:
      return LessonErrorKind::kDuplicateMember;
  }
  // Reached only by a value that is none of the enumerators.
  return LessonErrorKind::kNotJson;
}

}  // namespace

// A new field has to be added here as well, or two lessons that differ only in it compare equal.
// The order of the counts matters: the same pairs in another order make another lesson.
bool LessonDocument::operator==(const LessonDocument& other) const {
  return message == other.message && counts == other.counts && unit == other.unit &&
         tie == other.tie && step == other.step && complete == other.complete &&
         predict == other.predict && lang == other.lang;
}

LessonError CheckLesson(const LessonDocument& document) {
  LessonError error = CheckValues(document);
  // Runs only once the values have passed, since AppendJsonString requires UTF-8. The length needs
  // its own check because escaping can lengthen a message that is within its limit: 65536
  // characters U+0001 take six bytes each, 393216 in all, above the 262144 allowed.
  if (error.kind == LessonErrorKind::kNone && WriteLesson(document).size() > kMaxLessonBytes) {
    error = Error(LessonErrorKind::kTooLarge);
  }
  return error;
}

// A lesson with symbol 65 counted 3 times at step 2 gives
// {"format":"huffview-lesson","version":1,"counts":[[65,3]],"step":2}. The defaults left out here
// must match those of LessonDocument, because the reader fills absent members from there.
std::string WriteLesson(const LessonDocument& document) {
  std::string out = "{\"format\":";
  AppendJsonString(out, kLessonFormatTag);
  out += ",\"version\":" + std::to_string(kLessonVersion);
  // The empty lesson is written as counts, its shortest form.
  if (document.counts.empty() && !document.message.empty()) {
    out += ",\"message\":";
    AppendJsonString(out, document.message);
  } else {
    // A document with both is written with both, so that reading it back reports kMessageOrCounts
    // and neither is silently lost.
    if (!document.message.empty()) {
      out += ",\"message\":";
      AppendJsonString(out, document.message);
    }
    out += ",\"counts\":[";
    for (std::size_t i = 0; i < document.counts.size(); ++i) {
      if (i > 0) out += ',';
      out += '[' + std::to_string(document.counts[i].symbol) + ',' +
             std::to_string(document.counts[i].count) + ']';
    }
    out += ']';
  }
  if (document.unit == SymbolUnit::kBytes) out += ",\"unit\":\"bytes\"";
  // A tie without a row has no name to write and is left out; CheckLesson refuses such a document
  // before it gets here.
  if (const TieRuleRow* row = TieRuleRowOf(document.tie); row && document.tie != TieRule::kSort) {
    out += ",\"tie\":";
    AppendJsonString(out, row->name);
  }
  if (document.step != 0) out += ",\"step\":" + std::to_string(document.step);
  if (document.complete) out += ",\"complete\":true";
  if (document.predict) out += ",\"predict\":true";
  if (!document.lang.empty()) {
    out += ",\"lang\":";
    AppendJsonString(out, document.lang);
  }
  out += '}';
  return out;
}

// Goes from the outside in: size, JSON, format, version, then the members. A text in another
// version is therefore reported as such before its members are judged by the rules of this one.
LessonResult ReadLesson(std::string_view json) {
  LessonResult result;
  if (json.size() > kMaxLessonBytes) {
    result.error = Error(LessonErrorKind::kTooLarge);
    return result;
  }
  const JsonParse parse = ParseJson(json, kMaxLessonDepth);
  if (parse.error.kind != JsonErrorKind::kNone) {
    const LessonErrorKind kind = FromJson(parse.error.kind);
    const bool named = kind == LessonErrorKind::kDuplicateMember;
    // The member keeps its full name; only the argument meant for display is shortened.
    result.error = {kind, parse.error.member, named ? Shown(parse.error.member) : std::string()};
    return result;
  }
  const JsonValue& root = parse.value;
  // The root may be any JSON value; one that is no object is treated like an object without
  // "format".
  const JsonValue* format = root.kind == JsonValue::Kind::kObject ? Find(root, "format") : nullptr;
  if (format == nullptr || format->kind != JsonValue::Kind::kString ||
      format->text != kLessonFormatTag) {
    result.error = Error(LessonErrorKind::kNotALesson, "format");
    return result;
  }
  const JsonValue* version = Find(root, "version");
  if (version == nullptr) {
    result.error = Error(LessonErrorKind::kNotALesson, "version");
    return result;
  }
  if (version->kind != JsonValue::Kind::kNumber) {
    result.error = Error(LessonErrorKind::kBadField, "version");
    return result;
  }
  // Unsigned gives nothing for 2 or 1.0 and gives 0 for 0; none of these equals an optional
  // holding 1, so all are unknown versions. A version written as the string "1" was refused above
  // as a bad field.
  if (Unsigned(*version, kLessonVersion) != std::optional<std::uint64_t>(kLessonVersion)) {
    result.error = {LessonErrorKind::kUnknownVersion, "version", Shown(version->text)};
    return result;
  }
  // CheckValues runs only when every member has the right type; otherwise the error from
  // ReadMembers stands.
  if (ReadMembers(root, result.document, result.error)) result.error = CheckValues(result.document);
  // Drops what was read before the error, so a failed result never carries half a lesson.
  if (!result.ok()) result.document = {};
  return result;
}

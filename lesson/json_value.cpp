/*
 * Turns JSON text into a tree of values by recursive descent, and writes strings back in escaped
 * form. The reader keeps one position in the text, which every step moves forward, and its steps
 * return false on failure so that the whole descent unwinds at once. A value is chosen by its
 * first character; arrays and objects pass through a depth check before they call back for their
 * contents. The first error is kept together with the outermost member being read at that moment,
 * so that member has to be set and cleared in step with the reading.
 */
#include "lesson/json_value.h"

#include <cstdint>
#include <optional>
#include <set>
#include <utility>

#include "model/utf8.h"

namespace {

// Compares directly, so the result depends on no locale and is defined for negative char values
// too.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The reader: a position in the text, the depth of the value being read,
// and the first error found, after which every step gives up.
class Reader {
 public:
  // Keeps only a view: the text must outlive the reader.
  Reader(std::string_view text, int maxDepth) : text_(text), maxDepth_(maxDepth) {}

  JsonParse Read() {
    JsonParse parse;
    // On a text shorter than three bytes substr gives what there is, so the comparison just fails.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    SkipSpace();
    if (Value(parse.value)) {
      SkipSpace();
      if (pos_ != text_.size()) Fail(JsonErrorKind::kSyntax);
    }
    // After an error parse.value may hold the part read so far.
    parse.error = error_;
    return parse;
  }

 private:
  // Returns false in every case, so that a step can record an error and give up in one statement.
  // A later call cannot replace the first error.
  bool Fail(JsonErrorKind kind, std::string member) {
    if (error_.kind == JsonErrorKind::kNone) error_ = {kind, std::move(member)};
    return false;
  }
  bool Fail(JsonErrorKind kind) { return Fail(kind, topMember_); }

  bool AtEnd() const { return pos_ >= text_.size(); }
  // The '\0' at the end matches nothing the grammar accepts, so callers may peek without testing
  // for the end first.
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

  void SkipSpace() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) {
      ++pos_;
    }
  }

  bool Expect(char c) {
    if (Peek() != c) return Fail(JsonErrorKind::kSyntax);
    ++pos_;
    return true;
  }

  // Expects a fresh `value`: "null" sets no kind and relies on the default kNull.
  bool Value(JsonValue& value) {
    if (AtEnd()) return Fail(JsonErrorKind::kSyntax);
    switch (Peek()) {
      case '{':
        return Nested(value, &Reader::Object);
      case '[':
        return Nested(value, &Reader::Array);
      case '"':
        value.kind = JsonValue::Kind::kString;
        return String(value.text);
      case 't':
      case 'f':
        value.kind = JsonValue::Kind::kBool;
        value.boolean = Peek() == 't';
        return Word(value.boolean ? "true" : "false");
      case 'n':
        return Word("null");
      // Any other character lands here too; Number refuses it when it starts no number.
      default:
        value.kind = JsonValue::Kind::kNumber;
        return Number(value.text);
    }
  }

  // The only way into Array and Object, hence the bound on recursion. With maxDepth_ 2, "[["
  // brings depth_ to 2 and a third '[' fails before it is entered.
  bool Nested(JsonValue& value, bool (Reader::*read)(JsonValue&)) {
    if (depth_ == maxDepth_) return Fail(JsonErrorKind::kTooDeep);
    ++depth_;
    const bool read_ok = (this->*read)(value);
    --depth_;
    return read_ok;
  }

  // Checks no boundary after the word: in "nullx" the x is left for the caller, which finds
  // neither a separator nor the end.
  bool Word(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return Fail(JsonErrorKind::kSyntax);
    pos_ += word.size();
    return true;
  }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
  bool Number(std::string& token) {
    const std::size_t start = pos_;
    if (Peek() == '-') ++pos_;
    // A leading zero ends the integer part. For "01" the token is "0", and the '1' left over is a
    // syntax error in the caller.
    if (Peek() == '0') {
      ++pos_;
    } else if (!Digits()) {
      return Fail(JsonErrorKind::kSyntax);
    }
    if (Peek() == '.') {
      ++pos_;
      if (!Digits()) return Fail(JsonErrorKind::kSyntax);
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++pos_;
      if (Peek() == '+' || Peek() == '-') ++pos_;
      if (!Digits()) return Fail(JsonErrorKind::kSyntax);
    }
    token = std::string(text_.substr(start, pos_ - start));
    return true;
  }

  // Skips one or more digits; false when there is none.
  bool Digits() {
    const std::size_t start = pos_;
    while (IsDigit(Peek())) ++pos_;
    return pos_ > start;
  }

  // The four hexadecimal digits of a \u escape.
  std::optional<std::int32_t> Hex4() {
    // pos_ is at most the size here, so the subtraction cannot wrap.
    if (text_.size() - pos_ < 4) return std::nullopt;
    std::int32_t unit = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[pos_++];
      int digit = -1;
      if (IsDigit(c)) digit = c - '0';
      if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      if (digit < 0) return std::nullopt;
      // "00e9" gives 0, 0, 14, then 14 * 16 + 9 = 233.
      unit = unit * 16 + digit;
    }
    return unit;
  }

  // After "\u": one code point, from a surrogate pair when it takes two.
  bool UnicodeEscape(std::string& out) {
    const std::optional<std::int32_t> unit = Hex4();
    if (!unit) return Fail(JsonErrorKind::kSyntax);
    std::int32_t codePoint = *unit;
    // A low half may only follow a high one, which is consumed together with it below.
    if (*unit >= 0xDC00 && *unit <= 0xDFFF) return Fail(JsonErrorKind::kBadText);
    if (*unit >= 0xD800 && *unit <= 0xDBFF) {
      if (text_.substr(pos_, 2) != "\\u") return Fail(JsonErrorKind::kBadText);
      pos_ += 2;
      const std::optional<std::int32_t> low = Hex4();
      if (!low) return Fail(JsonErrorKind::kSyntax);
      if (*low < 0xDC00 || *low > 0xDFFF) return Fail(JsonErrorKind::kBadText);
      codePoint = 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00);
    }
    out += EncodeUtf8(codePoint);
    return true;
  }

  // Starts on the opening quote and appends the decoded text to `out`, so `out` should come in
  // empty.
  bool String(std::string& out) {
    ++pos_;  // The opening quote.
    while (true) {
      if (AtEnd()) return Fail(JsonErrorKind::kSyntax);
      // Unsigned, so that bytes from 0x80 up do not compare as negative and pass for control
      // characters.
      const unsigned char c = static_cast<unsigned char>(text_[pos_]);
      if (c == '"') {
        ++pos_;
        return true;
      }
      if (c < 0x20) return Fail(JsonErrorKind::kSyntax);
      // Checks and copies a whole multi-byte character at once, which keeps the position on
      // character boundaries.
      if (c >= 0x80) {
        const std::optional<Utf8Character> character = DecodeUtf8At(text_, pos_);
        if (!character) return Fail(JsonErrorKind::kBadText);
        out.append(text_.substr(pos_, character->length));
        pos_ += character->length;
        continue;
      }
      ++pos_;
      if (c != '\\') {
        out += static_cast<char>(c);
        continue;
      }
      // At the end of the text this is '\0', which the default case refuses.
      const char escape = Peek();
      ++pos_;
      switch (escape) {
        case '"':
        case '\\':
        case '/':
          out += escape;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u':
          if (!UnicodeEscape(out)) return false;
          break;
        default:
          return Fail(JsonErrorKind::kSyntax);
      }
    }
  }

  bool Array(JsonValue& value) {
    value.kind = JsonValue::Kind::kArray;
    ++pos_;
    SkipSpace();
    // An empty array is accepted only here. After a comma Value must find an item, so "[1,]"
    // fails.
    if (Peek() == ']') {
      ++pos_;
      return true;
    }
    while (true) {
      value.items.emplace_back();
      if (!Value(value.items.back())) return false;
      SkipSpace();
      if (Peek() == ']') {
        ++pos_;
        return true;
      }
      if (!Expect(',')) return false;
      SkipSpace();
    }
  }

  bool Object(JsonValue& value) {
    value.kind = JsonValue::Kind::kObject;
    // Nested has already counted this object, so the root object sees 1; an object inside a root
    // array sees 2 and leaves topMember_ alone.
    const bool outermost = depth_ == 1;
    ++pos_;
    SkipSpace();
    if (Peek() == '}') {
      ++pos_;
      return true;
    }
    std::set<std::string> names;
    while (true) {
      // An error from a member's name up to the next name (a missing comma
      // too) lies in that member.
      if (outermost) topMember_.clear();
      if (Peek() != '"') return Fail(JsonErrorKind::kSyntax);
      JsonMember member;
      if (!String(member.name)) return false;
      if (!names.insert(member.name).second) {
        return Fail(JsonErrorKind::kDuplicateMember, member.name);
      }
      if (outermost) topMember_ = member.name;
      SkipSpace();
      if (!Expect(':')) return false;
      SkipSpace();
      if (!Value(member.value)) return false;
      value.members.push_back(std::move(member));
      SkipSpace();
      if (Peek() == '}') {
        ++pos_;
        // Text after the closing brace belongs to no member, so an error there must not name the
        // last one.
        if (outermost) topMember_.clear();
        return true;
      }
      if (!Expect(',')) return false;
      SkipSpace();
    }
  }

  std::string_view text_;
  int maxDepth_;
  std::size_t pos_ = 0;
  int depth_ = 0;
  std::string topMember_;  // The outermost object's member being read, if any.
  JsonError error_;
};

}  // namespace

JsonParse ParseJson(std::string_view text, int maxDepth) { return Reader(text, maxDepth).Read(); }

void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    // Without the cast, UTF-8 bytes could be negative where char is signed, and would be escaped
    // as control characters.
    const unsigned char byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out += kHex[byte >> 4];
          out += kHex[byte & 15];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

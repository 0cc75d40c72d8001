#include "tests/layout/xml_reader.h"

#include <cctype>
#include <exception>
#include <sstream>
#include <stdexcept>

namespace {

class Reader {
 public:
  explicit Reader(const std::string& text) : text_(text) {}

  XmlElement Document() {
    SkipMisc();
    if (!At("<")) Fail("no root element");
    XmlElement root = Element();
    SkipMisc();
    if (pos_ != text_.size()) Fail("content after the root element");
    return root;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    std::ostringstream message;
    message << "XML: " << what << " at offset " << pos_;
    throw std::runtime_error(message.str());
  }

  bool At(const char* s) const {
    return text_.compare(pos_, std::char_traits<char>::length(s), s) == 0;
  }

  void Expect(const char* s) {
    if (!At(s)) Fail(std::string("expected ") + s);
    pos_ += std::char_traits<char>::length(s);
  }

  void SkipTo(const char* end) {
    const std::size_t found = text_.find(end, pos_);
    if (found == std::string::npos) Fail(std::string("missing ") + end);
    pos_ = found + std::char_traits<char>::length(end);
  }

  void SkipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }

  // Whitespace, the XML declaration, comments, processing instructions and
  // a document type declaration outside the root.
  void SkipMisc() {
    for (;;) {
      SkipSpace();
      if (At("<?")) {
        SkipTo("?>");
      } else if (At("<!--")) {
        SkipTo("-->");
      } else if (At("<!")) {
        SkipTo(">");  // A document type declaration without an internal subset.
      } else {
        return;
      }
    }
  }

  std::string Name() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() &&
           (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '-' ||
            text_[pos_] == '_' || text_[pos_] == ':' || text_[pos_] == '.')) {
      ++pos_;
    }
    if (pos_ == start) Fail("expected a name");
    return text_.substr(start, pos_ - start);
  }

  // Character data up to (not including) `stop`, with references resolved.
  std::string Chars(char stop) {
    std::string out;
    while (pos_ < text_.size() && text_[pos_] != stop) {
      const char c = text_[pos_];
      if (c == '<') Fail("'<' in character data");
      if (c != '&') {
        out += c;
        ++pos_;
        continue;
      }
      const std::size_t semi = text_.find(';', pos_);
      if (semi == std::string::npos) Fail("unterminated reference");
      const std::string ref = text_.substr(pos_ + 1, semi - pos_ - 1);
      pos_ = semi + 1;
      if (ref == "amp")
        out += '&';
      else if (ref == "lt")
        out += '<';
      else if (ref == "gt")
        out += '>';
      else if (ref == "quot")
        out += '"';
      else if (ref == "apos")
        out += '\'';
      else if (ref.size() > 1 && ref[0] == '#') {
        const bool hex = ref[1] == 'x';
        const unsigned long code = std::stoul(ref.substr(hex ? 2 : 1), nullptr, hex ? 16 : 10);
        if (code > 0x7F) Fail("only ASCII character references are supported");
        out += static_cast<char>(code);
      } else {
        Fail("unknown entity &" + ref + ";");
      }
    }
    return out;
  }

  XmlElement Element() {
    Expect("<");
    XmlElement element;
    element.name = Name();
    for (;;) {
      SkipSpace();
      if (At("/>")) {
        pos_ += 2;
        return element;
      }
      if (At(">")) {
        ++pos_;
        break;
      }
      const std::string key = Name();
      SkipSpace();
      Expect("=");
      SkipSpace();
      if (!At("\"") && !At("'")) Fail("unquoted attribute value");
      const char quote = text_[pos_++];
      std::string value = Chars(quote);
      Expect(quote == '"' ? "\"" : "'");
      if (!element.attributes.emplace(key, std::move(value)).second) Fail("repeated " + key);
    }
    for (;;) {
      if (pos_ >= text_.size()) Fail("unclosed <" + element.name + ">");
      if (At("</")) {
        pos_ += 2;
        if (Name() != element.name) Fail("mismatched end tag for <" + element.name + ">");
        SkipSpace();
        Expect(">");
        return element;
      }
      if (At("<!--")) {
        SkipTo("-->");
      } else if (At("<")) {
        element.children.push_back(Element());
      } else {
        element.text += Chars('<');
      }
    }
  }

  const std::string& text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::string XmlElement::Attribute(const std::string& key) const {
  const auto found = attributes.find(key);
  return found == attributes.end() ? std::string() : found->second;
}

std::optional<double> XmlElement::Number(const std::string& key) const {
  const std::string written = Attribute(key);
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(written, &used);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (used != written.size()) return std::nullopt;
  return value;
}

bool XmlElement::HasClass(const std::string& wanted) const {
  const std::string classes = Attribute("class");
  std::size_t start = 0;
  while (start < classes.size()) {
    std::size_t end = classes.find(' ', start);
    if (end == std::string::npos) end = classes.size();
    if (classes.compare(start, end - start, wanted) == 0) return true;
    start = end + 1;
  }
  return false;
}

std::string XmlElement::AllText() const {
  // Character data and children interleave in the document, but the reader
  // keeps them apart; the writer's text elements hold text only, and for
  // them this is exact.
  std::string all = text;
  for (const XmlElement& child : children) all += child.AllText();
  return all;
}

XmlElement ReadXml(const std::string& document) { return Reader(document).Document(); }

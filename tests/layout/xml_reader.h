// A small XML reader for checking the SVG writer's documents: elements,
// attributes and character data, with the five named entities and numeric
// character references. Enough for well-formed documents without DTDs.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

struct XmlElement {
  std::string name;
  std::map<std::string, std::string> attributes;  // Values with references resolved.
  std::vector<XmlElement> children;               // Child elements in order.
  std::string text;                               // Character data directly inside.

  // The attribute's value, or "" when it is absent.
  std::string Attribute(const std::string& key) const;
  // The attribute as a plain decimal number, the whole value and nothing
  // else; nothing when it is absent or anything else.
  std::optional<double> Number(const std::string& key) const;
  bool Has(const std::string& key) const { return attributes.count(key) > 0; }
  // True when the space-separated class attribute holds `name`.
  bool HasClass(const std::string& name) const;
  // Character data of this element and all elements inside, in order.
  std::string AllText() const;
};

// Reads a document and returns its root element. Throws std::runtime_error
// on anything malformed: unclosed or mismatched tags, unquoted or repeated
// attributes, unknown entities, text outside the root, several roots.
XmlElement ReadXml(const std::string& document);

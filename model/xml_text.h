// Text for XML: character data and double- or single-quoted attribute
// values, for every writer of an XML document (the SVG picture, the quiz).
#pragma once

#include <string>
#include <string_view>

// `text` with &, <, >, " and ' written as entities.
std::string XmlEscaped(std::string_view text);

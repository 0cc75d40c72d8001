// Sentences built from the lesson's records, in the reader's language,
// without any window: the desktop windows and the web page word a record
// through the same functions, each with its own way of translating a text.
//
// A sentence is a translated pattern with %1..%9 filled in: the pattern is
// looked up by the translator, the values are written here, so that a
// sentence is assembled in one place only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Returns the pattern for the Japanese `source`, in the reader's language
// and UTF-8, as translated in `context` (the translations' context names:
// "Narration", "PredictionMode", "CodingWindow"). The windows ask Qt's
// translations; the page looks the text up in a table made from the same
// translations. A text without a translation is returned as it is.
using Translator = std::function<std::string(const char* context, const char* source)>;

// The translator that keeps every text in Japanese, as written.
std::string Untranslated(const char* context, const char* source);

// Replaces every %1..%9 in `pattern` by args[0]..args[8] in one pass, as
// QString::arg does with several arguments: an argument's own "%2" is not
// filled again. A '%' that is not followed by the digit of an argument
// given ("%%", "% ", "%0", "%3" with two arguments) stays as it is.
// REQUIRES: no placeholder is followed by another digit ("%12" reads as
// %1 then "2", where QString::arg would read %12).
std::string FillPattern(std::string_view pattern, const std::vector<std::string>& args);

// `n` in decimal with a comma between groups of three digits, as English
// writes it whatever the locale: "1,234,567".
std::string GroupedDecimal(std::uint64_t n);

// `value` with `decimals` digits after a '.', whatever the locale, rounded
// as printf rounds (a value exactly half-way goes to the even digit).
std::string FixedDecimals(long double value, int decimals);

// REQUIRES: `value` is finite.
// `value` with `decimals` digits after a '.', whatever the locale, rounded
// as Qt's QString::number(value, 'f', decimals) rounds: a value exactly
// half-way (as the double is) goes away from zero, 16.25 -> "16.3".
std::string FixedDecimalsHalfAway(double value, int decimals);

#include "lesson/wording.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iomanip>
#include <locale>
#include <sstream>

std::string Untranslated(const char* /*context*/, const char* source) { return source; }

std::string FillPattern(std::string_view pattern, const std::vector<std::string>& args) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto number = static_cast<std::size_t>(pattern[i + 1] - '0');
      if (number <= args.size()) {
        text += args[number - 1];
        ++i;
        continue;
      }
    }
    text += c;
  }
  return text;
}

std::string GroupedDecimal(std::uint64_t n) {
  const std::string digits = std::to_string(n);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

std::string FixedDecimals(long double value, int decimals) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}

std::string FixedDecimalsHalfAway(double value, int decimals) {
  // The double's exact decimal expansion: no double has more than 1074
  // digits after the point, nor more than 309 before it.
  // printf writes it exactly (glibc's and musl's alike, so also in the web
  // page); its decimal point is the C locale's, which a window program may
  // have set to ',', so the point is found as the first non-digit.
  constexpr int kExactDigits = 1074;
  std::array<char, 1 + 309 + 1 + kExactDigits + 1> buffer{};
  const int written = std::snprintf(buffer.data(), buffer.size(), "%.*f", kExactDigits, value);
  std::string exact(buffer.data(), static_cast<std::size_t>(std::max(written, 0)));
  const std::size_t point = exact.find_first_not_of("-0123456789");
  if (point == std::string::npos) return exact;
  exact[point] = '.';
  const std::size_t cut = point + 1 + static_cast<std::size_t>(decimals);
  std::string text = exact.substr(0, decimals > 0 ? cut : point);
  // What is cut off is at least half a unit of the last digit kept exactly
  // when its first digit is 5 or more.
  if (exact[cut] < '5') return text;
  std::size_t i = text.size();
  while (i > 0) {
    --i;
    if (text[i] == '.') continue;
    if (text[i] == '-') {
      ++i;
      break;
    }
    if (text[i] != '9') {
      ++text[i];
      return text;
    }
    text[i] = '0';
  }
  text.insert(i, 1, '1');
  return text;
}

/*
 * Tells a lesson from other files by its text alone, without parsing the JSON.
 */
#include "lesson/lesson_file.h"

#include <string>

#include "lesson/lesson_document.h"

bool LooksLikeLessonFile(std::string_view start) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (start.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    start.remove_prefix(kByteOrderMark.size());
  }
  const std::size_t first = start.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos || start[first] != '{') return false;
  // The quotes are part of what is searched for, so the tag inside a longer word does not match.
  const std::string tag = std::string("\"") + kLessonFormatTag + "\"";
  return start.find(tag) != std::string_view::npos;
}

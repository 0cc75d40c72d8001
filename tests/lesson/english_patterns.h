// A translator for the wording tests that gives the English of the window's
// translations for the patterns the tests word, as a table taken from
// translations/english.py, so that the tests need no Qt. Any other text
// stays in Japanese.
#pragma once

#include <string>

std::string EnglishPattern(const char* context, const char* source);

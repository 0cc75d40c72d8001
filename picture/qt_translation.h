// The lesson's sentences in the window's language: a Translator that asks
// Qt's translations, loaded for the language the window speaks.
#pragma once

#include <string>

// The pattern for the Japanese `source` in `context` as
// QCoreApplication::translate() gives it, in UTF-8; pass it where a
// Translator (lesson/wording.h) is asked for.
std::string QtTranslation(const char* context, const char* source);

// The language the windows speak: Japanese, the language the texts are
// written in, or English, through Qt's translation system.
//
// The choice, strongest first: `--lang=ja|en` on the command line, the
// language remembered from the context menu, then the first of the
// desktop's preferred languages that the program has. Japanese wherever
// nothing names English, the C and POSIX locales included.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

enum class UiLanguage { kJapanese, kEnglish };

// The language a code names ("ja", "en", "en_US", "en-GB", "ja-JP"), or
// nothing for any other.
std::optional<UiLanguage> LanguageOfCode(const QString& code);

// The code a language is remembered and given on the command line by.
QString CodeOfLanguage(UiLanguage language);

// The choice described above, from its three sources: the value of
// `--lang` (empty when not given), the remembered code (empty when none),
// and the desktop's preferred languages, most preferred first.
UiLanguage ChooseLanguage(const QString& commandLine, const QString& remembered,
                          const QStringList& preferred);

// The value of `--lang=X` or `--lang X` among the arguments before "--",
// or an empty string.
QString LanguageArgument(int argc, char** argv);

// The language remembered from the context menu, taking effect at the
// next start; nothing when none is.
std::optional<UiLanguage> RememberedLanguage();
void RememberLanguage(UiLanguage language);

// Chooses the language from the arguments, the remembered choice and the
// desktop, and installs the program's and Qt's own translations for it into
// the running application object. Returns the language chosen.
UiLanguage InstallTranslations(int argc, char** argv);

// Installs the program's and Qt's own translations for `language` into the
// running application object, in place of those installed before.
void UseLanguage(UiLanguage language);

// The language installed last (Japanese before any is).
UiLanguage CurrentLanguage();

// The language the windows speak: Japanese, the language the texts are
// written in, or one whose translation is built into the program (a .qm
// file in its resources, ":/i18n/huffview_CODE.qm"), through Qt's
// translation system. A language is named by its code: "ja", "en".
//
// The choice, strongest first: `--lang=CODE` on the command line, the
// language remembered from the context menu, then the first of the
// desktop's preferred languages that the program has. Japanese wherever
// nothing names another language the program has, the C and POSIX locales
// included.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The language the texts are written in.
inline const QString kSourceLanguage = QStringLiteral("ja");

// Every language the windows can speak: the source language first, then
// those whose translation is built in, by code.
QStringList BuiltInLanguages();

// The language's name in itself, as its own translation gives it ("日本語",
// "English"), so that whoever reads only that language finds it.
QString OwnNameOfLanguage(const QString& code);
// Its name in English, without spaces: "Japanese", "English".
QString EnglishNameOfLanguage(const QString& code);

// The built-in language a code names ("ja", "en", "en_US", "en-GB",
// "ja-JP"), or nothing for any other.
std::optional<QString> LanguageOfCode(const QString& code);

// The choice described above, from its three sources: the value of
// `--lang` (empty when not given), the remembered code (empty when none),
// and the desktop's preferred languages, most preferred first.
QString ChooseLanguage(const QString& commandLine, const QString& remembered,
                       const QStringList& preferred);

// The value of `--lang=X` or `--lang X` among the arguments before "--",
// or an empty string.
QString LanguageArgument(int argc, char** argv);

// The language remembered from the context menu, taking effect at the
// next start; nothing when none (or none built in) is.
std::optional<QString> RememberedLanguage();
void RememberLanguage(const QString& language);

// Chooses the language from the arguments, the remembered choice and the
// desktop, and installs the program's and Qt's own translations for it into
// the running application object. Returns the language chosen.
QString InstallTranslations(int argc, char** argv);

// REQUIRES: `language` is one of BuiltInLanguages().
// Installs the program's and Qt's own translations for `language` into the
// running application object, in place of those installed before.
void UseLanguage(const QString& language);

// The language installed last (the source language before any is).
QString CurrentLanguage();

#include "platform/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>
#include <cstring>

namespace {

const char kKey[] = "language";
UiLanguage installed = UiLanguage::kJapanese;

}  // namespace

std::optional<UiLanguage> LanguageOfCode(const QString& code) {
  // "en", "en_US", "en-GB", "en_US.UTF-8": the language is what comes
  // before the first separator.
  const QString language = code.section(QRegularExpression(QStringLiteral("[-_.@]")), 0, 0);
  if (language.compare(QLatin1String("ja"), Qt::CaseInsensitive) == 0) return UiLanguage::kJapanese;
  if (language.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0) return UiLanguage::kEnglish;
  return std::nullopt;
}

QString CodeOfLanguage(UiLanguage language) {
  return language == UiLanguage::kEnglish ? QStringLiteral("en") : QStringLiteral("ja");
}

UiLanguage ChooseLanguage(const QString& commandLine, const QString& remembered,
                          const QStringList& preferred) {
  if (const auto given = LanguageOfCode(commandLine)) return *given;
  if (const auto kept = LanguageOfCode(remembered)) return *kept;
  for (const QString& code : preferred) {
    if (const auto language = LanguageOfCode(code)) return *language;
  }
  return UiLanguage::kJapanese;
}

QString LanguageArgument(int argc, char** argv) {
  static const char kOption[] = "--lang";
  const std::size_t length = sizeof kOption - 1;
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strncmp(argv[i], kOption, length) != 0) continue;
    if (argv[i][length] == '=') return QString::fromLocal8Bit(argv[i] + length + 1);
    if (argv[i][length] == '\0' && i + 1 < argc) return QString::fromLocal8Bit(argv[i + 1]);
  }
  return {};
}

std::optional<UiLanguage> RememberedLanguage() {
  const QSettings settings;
  return LanguageOfCode(settings.value(QString::fromLatin1(kKey)).toString());
}

void RememberLanguage(UiLanguage language) {
  QSettings settings;
  settings.setValue(QString::fromLatin1(kKey), CodeOfLanguage(language));
}

void UseLanguage(UiLanguage language) {
  // At most one of each kind is installed: a second call replaces the first.
  static QTranslator* own = nullptr;
  static QTranslator* qt = nullptr;
  for (QTranslator** translator : {&own, &qt}) {
    if (*translator == nullptr) continue;
    QCoreApplication::removeTranslator(*translator);
    delete *translator;
    *translator = nullptr;
  }
  if (language == UiLanguage::kEnglish) {
    // The texts are written in Japanese; their English is built in.
    own = new QTranslator;
    if (own->load(QStringLiteral(":/i18n/huffview_en.qm")))
      QCoreApplication::installTranslator(own);
  } else {
    // Qt's own texts (the file dialog, the message boxes' buttons, the
    // command line's help) in Japanese too. Without Qt's translations
    // installed they stay English.
    qt = new QTranslator;
    if (qt->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                 QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(qt);
    }
  }
  installed = language;
}

UiLanguage InstallTranslations(int argc, char** argv) {
  const std::optional<UiLanguage> kept = RememberedLanguage();
  const UiLanguage language =
      ChooseLanguage(LanguageArgument(argc, argv), kept ? CodeOfLanguage(*kept) : QString(),
                     QLocale::system().uiLanguages());
  UseLanguage(language);
  return language;
}

UiLanguage CurrentLanguage() { return installed; }

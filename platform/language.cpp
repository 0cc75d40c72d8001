#include "platform/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>
#include <cstring>

namespace {

const char kKey[] = "language";
QString installed = kSourceLanguage;

// The text every translation gives its own language's name for: in the
// source language, its name.
const char* const kOwnName = QT_TRANSLATE_NOOP("Language", "日本語");

QString TranslationFile(const QString& language) {
  return QStringLiteral(":/i18n/huffview_%1.qm").arg(language);
}

}  // namespace

QStringList BuiltInLanguages() {
  QStringList languages{kSourceLanguage};
  static const QRegularExpression fileName(QStringLiteral("^huffview_(.+)\\.qm$"));
  const QStringList files =
      QDir(QStringLiteral(":/i18n"))
          .entryList({QStringLiteral("huffview_*.qm")}, QDir::Files, QDir::Name);
  for (const QString& file : files) {
    const QString code = fileName.match(file).captured(1);
    if (!code.isEmpty() && !languages.contains(code)) languages << code;
  }
  return languages;
}

QString OwnNameOfLanguage(const QString& code) {
  QString source = QString::fromUtf8(kOwnName);
  if (code == kSourceLanguage) return source;
  QTranslator translator;
  if (translator.load(TranslationFile(code))) {
    QString name = translator.translate("Language", kOwnName);
    if (!name.isEmpty() && name != source) return name;
  }
  return QLocale(code).nativeLanguageName();
}

QString EnglishNameOfLanguage(const QString& code) {
  return QLocale::languageToString(QLocale(code).language()).remove(QLatin1Char(' '));
}

std::optional<QString> LanguageOfCode(const QString& code) {
  // "en", "en_US", "en-GB", "en_US.UTF-8": the language is what comes
  // before the first separator.
  const QString language = code.section(QRegularExpression(QStringLiteral("[-_.@]")), 0, 0);
  if (language.isEmpty()) return std::nullopt;
  for (const QString& each : BuiltInLanguages()) {
    if (language.compare(each, Qt::CaseInsensitive) == 0) return each;
  }
  return std::nullopt;
}

QString ChooseLanguage(const QString& commandLine, const QString& remembered,
                       const QStringList& preferred) {
  if (const auto given = LanguageOfCode(commandLine)) return *given;
  if (const auto kept = LanguageOfCode(remembered)) return *kept;
  for (const QString& code : preferred) {
    if (const auto language = LanguageOfCode(code)) return *language;
  }
  return kSourceLanguage;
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

std::optional<QString> RememberedLanguage() {
  const QSettings settings;
  return LanguageOfCode(settings.value(QString::fromLatin1(kKey)).toString());
}

void RememberLanguage(const QString& language) {
  QSettings settings;
  settings.setValue(QString::fromLatin1(kKey), language);
}

void UseLanguage(const QString& language) {
  // At most one of each kind is installed: a second call replaces the first.
  static QTranslator* own = nullptr;
  static QTranslator* qt = nullptr;
  for (QTranslator** translator : {&own, &qt}) {
    if (*translator == nullptr) continue;
    QCoreApplication::removeTranslator(*translator);
    delete *translator;
    *translator = nullptr;
  }
  if (language != kSourceLanguage) {
    // The texts are written in Japanese; the other languages are built in.
    own = new QTranslator;
    if (own->load(TranslationFile(language))) QCoreApplication::installTranslator(own);
  }
  // Qt's own texts (the file dialog, the message boxes' buttons, the
  // command line's help) in the same language, where Qt has them. Without
  // them they stay English.
  qt = new QTranslator;
  if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
  }
  installed = language;
}

QString InstallTranslations(int argc, char** argv) {
  const std::optional<QString> kept = RememberedLanguage();
  QString language = ChooseLanguage(LanguageArgument(argc, argv), kept.value_or(QString()),
                                    QLocale::system().uiLanguages());
  UseLanguage(language);
  return language;
}

QString CurrentLanguage() { return installed; }

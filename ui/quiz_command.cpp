/*
 * Turns the arguments into a quiz file in one straight run. The cheap test on raw argv picks this
 * mode before any Qt object exists. The run then parses the options, checks them one after another
 * and leaves at the first problem with a message and status 1. The quiz is built, rendered as XML
 * and written only after every check has passed, so a bad option leaves no output file.
 */
#include "ui/quiz_command.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <optional>

#include "lesson/exercise.h"
#include "lesson/quiz.h"
#include "lesson/quiz_xml.h"
#include "picture/qt_translation.h"
#include "platform/language.h"
#include "platform/save_file.h"

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(Quiz)
};

// Gives back the exit status so that a caller can report and leave in one statement.
int Fail(const QString& text) {
  std::fprintf(stderr, "huffview: %s\n", text.toLocal8Bit().constData());
  return 1;
}

}  // namespace

bool IsQuizCommandLine(int argc, char** argv) {
  // Starts at 1 to skip the program's name. The match is exact, and the scan ends at "--":
  // `huffview -- --quiz` gives false.
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--quiz") == 0) return true;
  }
  return false;
}

int RunQuizCommandLine(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (QCoreApplication::organizationName().isEmpty()) {
    QCoreApplication::setOrganizationName(QStringLiteral("huffview"));
  }
  // Comes before the options are made: tr() looks a text up when it is called, so descriptions
  // built earlier would stay untranslated.
  InstallTranslations(argc, argv);
  QCommandLineParser parser;
  const QCommandLineOption quiz(
      QStringLiteral("quiz"), Text::tr("練習問題の小テストを Moodle の XML 形式で書き出します。"));
  const QCommandLineOption exercise(QStringLiteral("exercise"),
                                    Text::tr("小テストにする練習問題 SEED[:N]。"),
                                    QStringLiteral("SEED[:N]"));
  const QCommandLineOption count(
      QStringLiteral("count"),
      Text::tr("問題の数 K (1..%1、既定は %2)。")
          .arg(QString::number(kMaxQuizQuestions), QString::number(kDefaultQuizQuestions)),
      QStringLiteral("K"));
  const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                  Text::tr("書き出す XML ファイル。"), QStringLiteral("OUT"));
  // Declared so that parse() accepts --lang and the help lists it; its value is not read from the
  // parser here.
  const QCommandLineOption language(QStringLiteral("lang"),
                                    Text::tr("この回の言語: ja (日本語) または en (英語)。"),
                                    QStringLiteral("ja|en"));
  parser.addOptions({quiz, exercise, count, output, language});
  const QCommandLineOption help = parser.addHelpOption();
  // parse() hands errors back, where process() would end the program itself.
  if (!parser.parse(QCoreApplication::arguments())) return Fail(parser.errorText());
  if (parser.isSet(help)) {
    std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
    return 0;
  }
  if (!parser.positionalArguments().isEmpty() || !parser.isSet(exercise)) {
    return Fail(Text::tr("--quiz には --exercise SEED[:N] を指定してください"));
  }
  if (!parser.isSet(output)) return Fail(Text::tr("--quiz には -o OUT.xml が必要です"));
  const std::optional<ExerciseSettings> settings =
      ParseExerciseSpec(parser.value(exercise).toStdString());
  if (!settings) {
    return Fail(
        Text::tr("--exercise: '%1' は SEED[:N] の形ではありません (SEED は 0..%2、N は %3..%4)")
            .arg(parser.value(exercise), QString::number(kMaxExerciseSeed),
                 QString::number(kMinExerciseSymbols), QString::number(kMaxExerciseSymbols)));
  }
  int questions = kDefaultQuizQuestions;
  if (parser.isSet(count)) {
    bool number = false;
    // toInt clears `number` for text such as "8x" and for values too big for an int, so both are
    // refused along with 0.
    questions = parser.value(count).toInt(&number);
    if (!number || questions < 1 || questions > kMaxQuizQuestions) {
      return Fail(Text::tr("--count には 1 から %1 までの数を指定してください: '%2'")
                      .arg(QString::number(kMaxQuizQuestions), parser.value(count)));
    }
  }
  const std::string xml = QuizXml(MakeQuiz(*settings, questions, QtTranslation));
  QString reason;
  if (!WriteNamedFile(parser.value(output), QByteArray::fromStdString(xml), &reason)) {
    return Fail(QStringLiteral("%1: %2").arg(parser.value(output), reason));
  }
  return 0;
}

// 課題シートを作る…: the two-page worksheet of the forest on view, or, from
// the command line, of a file or an exercise.
#include "ui/worksheet_command.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>

#include "lesson/answer_key.h"
#include "lesson/exercise.h"
#include "model/byte_count.h"
#include "model/census.h"
#include "model/forest.h"
#include "model/model_state.h"
#include "picture/worksheet_pdf.h"
#include "ui/main_form.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Worksheet", text); }

// The message name OpenMessage gives a typed text.
const char kMessageName[] = "メッセージ";

int Fail(const QString& text) {
  std::fprintf(stderr, "huffview: %s\n", text.toLocal8Bit().constData());
  return 1;
}

QString ExerciseName(std::uint32_t seed) {
  return QCoreApplication::translate("TForm1", "練習 %1").arg(QString::number(seed));
}

}  // namespace

void TForm1::MakeWorksheetClick(TObject* /*Sender*/) {
  if (MainForest.CensusLeaves.empty()) {
    QMessageBox::information(Window(), Tr("課題シートを作る"),
                             Tr("先にファイルを開くか、メッセージか練習問題を作ってください。"));
    return;
  }
  const QString name = QString::fromStdString(Source.name);
  const QString fileName = QFileDialog::getSaveFileName(
      Window(), Tr("課題シートを作る"), DefaultWorksheetFileName(name), Tr("PDF (*.pdf)"));
  if (fileName.isEmpty()) return;
  WorksheetSource source{
      name, Source.name == kMessageName ? QString::fromStdString(LastMessage) : QString()};
  QString error;
  if (!WriteWorksheet(fileName, WorksheetForestsOf(MainForest.CensusLeaves, MainForest.Symbols),
                      source, DefaultWorksheetPageSize(), &error)) {
    QMessageBox::warning(Window(), Tr("課題シートを作る"), error);
  }
}

bool IsWorksheetCommandLine(int argc, char** argv) {
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--worksheet") == 0) return true;
  }
  return false;
}

int RunWorksheetCommandLine(int argc, char** argv) {
  // Sheets are written by scripts on machines without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QCommandLineParser parser;
  const QCommandLineOption worksheet(QStringLiteral("worksheet"),
                                     QStringLiteral("Write a worksheet and its answer key."));
  const QCommandLineOption exercise(QStringLiteral("exercise"),
                                    QStringLiteral("The exercise SEED[:N] instead of a file."),
                                    QStringLiteral("SEED[:N]"));
  const QCommandLineOption ties(QStringLiteral("ties"),
                                QStringLiteral("Draw the exercise's counts with ties."));
  const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                  QStringLiteral("The PDF file to write."), QStringLiteral("OUT"));
  const QCommandLineOption pageSize(QStringLiteral("page-size"),
                                    QStringLiteral("a4 or letter (default: the printer's)."),
                                    QStringLiteral("SIZE"));
  parser.addOptions({worksheet, exercise, ties, output, pageSize});
  const QCommandLineOption help = parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("SOURCE"), QStringLiteral("The file."));
  if (!parser.parse(QCoreApplication::arguments())) return Fail(parser.errorText());
  if (parser.isSet(help)) {
    std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
    return 0;
  }
  const QStringList files = parser.positionalArguments();
  if (!parser.isSet(output)) return Fail(QStringLiteral("--worksheet needs -o OUT.pdf"));
  if (parser.isSet(exercise) == !files.isEmpty() || files.size() > 1) {
    return Fail(QStringLiteral("--worksheet needs one SOURCE file or --exercise SEED[:N]"));
  }
  QPageSize size = DefaultWorksheetPageSize();
  if (parser.isSet(pageSize)) {
    const QString wanted = parser.value(pageSize).toLower();
    if (wanted == QStringLiteral("a4")) {
      size = QPageSize(QPageSize::A4);
    } else if (wanted == QStringLiteral("letter")) {
      size = QPageSize(QPageSize::Letter);
    } else {
      return Fail(
          QStringLiteral("--page-size: a4 or letter, not '%1'").arg(parser.value(pageSize)));
    }
  }

  Forest forest;
  WorksheetSource source;
  if (parser.isSet(exercise)) {
    std::optional<ExerciseSettings> settings =
        ParseExerciseSpec(parser.value(exercise).toStdString());
    if (!settings) {
      return Fail(QStringLiteral("--exercise: '%1' is not SEED[:N] (SEED 0..%2, N %3..%4)")
                      .arg(parser.value(exercise), QString::number(kMaxExerciseSeed),
                           QString::number(kMinExerciseSymbols),
                           QString::number(kMaxExerciseSymbols)));
    }
    if (parser.isSet(ties)) settings->counts = ExerciseCounts::kWithTies;
    ByteCounts counts{};
    for (const char letter : ExerciseMessage(ExerciseCountsOf(*settings))) {
      ++counts[static_cast<unsigned char>(letter)];
    }
    BuildLeaves(forest, counts);
    source.name = ExerciseName(settings->seed);
  } else {
    const QByteArray name = QFile::encodeName(files.first());
    std::FILE* stream = std::fopen(name.constData(), "rb");
    if (stream == nullptr) {
      return Fail(QStringLiteral("%1: %2").arg(files.first(),
                                               QString::fromLocal8Bit(std::strerror(errno))));
    }
    try {
      TakeCensus(forest, stream);
    } catch (const std::system_error& failure) {
      return Fail(
          QStringLiteral("%1: %2").arg(files.first(), QString::fromLocal8Bit(failure.what())));
    }
    if (forest.CensusLeaves.empty()) {
      return Fail(
          QStringLiteral("%1: the file is empty: there is no tree to draw").arg(files.first()));
    }
    source.name = QFileInfo(files.first()).fileName();
  }
  QString error;
  if (!WriteWorksheet(parser.value(output), WorksheetForestsOf(forest.CensusLeaves, forest.Symbols),
                      source, size, &error)) {
    return Fail(error);
  }
  return 0;
}

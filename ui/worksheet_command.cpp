// 課題シートを作る…: the two-page worksheet of the forest on view, or, from
// the command line, of a file or an exercise.
#include "ui/worksheet_command.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include "lesson/answer_key.h"
#include "lesson/count_leaves.h"
#include "lesson/counts_text.h"
#include "lesson/exercise.h"
#include "model/byte_count.h"
#include "model/census.h"
#include "model/character_census.h"
#include "model/forest.h"
#include "model/model_state.h"
#include "model/tie_rules.h"
#include "model/utf8.h"
#include "picture/qt_translation.h"
#include "picture/worksheet_pdf.h"
#include "platform/language.h"
#include "platform/save_dialog.h"
#include "ui/main_form.h"
#include "ui/tie_rule_setting.h"

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(Worksheet)
};

// The name OpenMessage gives a typed text, in the window's language.
std::string MessageName() {
  return QCoreApplication::translate("MainForm", "メッセージ").toStdString();
}

int Fail(const QString& text) {
  std::fprintf(stderr, "huffview: %s\n", text.toLocal8Bit().constData());
  return 1;
}

QString ExerciseName(std::uint32_t seed) {
  return QCoreApplication::translate("TForm1", "練習 %1").arg(QString::number(seed));
}

// Builds the leaves of the table of counts in `file` ("-": standard input)
// into the empty `forest`; or says what is wrong, naming the file.
std::optional<QString> BuildCountsFile(const QString& file, Forest& forest) {
  QFile input(file);
  const bool opened = file == QStringLiteral("-") ? input.open(stdin, QIODevice::ReadOnly)
                                                  : input.open(QIODevice::ReadOnly);
  const QByteArray bytes = opened ? input.readAll() : QByteArray();
  if (!opened || input.error() != QFileDevice::NoError) {
    return QStringLiteral("%1: %2").arg(file, input.errorString());
  }
  const CountsTextResult table = ReadCountsText(std::string_view(bytes.constData(), bytes.size()));
  if (!table.ok()) {
    return QStringLiteral("%1: %2").arg(
        file, QString::fromStdString(CountsTextSentence(table.error, QtTranslation)));
  }
  BuildCountLeaves(forest, table.counts, table.unit);
  return std::nullopt;
}

// Builds the leaves of `file`'s symbols into the empty `forest`: its
// characters or its bytes as `unit` says, or when it says nothing, its
// characters if it is valid UTF-8 and its bytes otherwise; or says what is
// wrong, naming the file.
std::optional<QString> BuildFileLeaves(const QString& file, std::optional<SymbolUnit> unit,
                                       Forest& forest) {
  QFile input(file);
  if (!input.open(QIODevice::ReadOnly))
    return QStringLiteral("%1: %2").arg(file, input.errorString());
  const QByteArray bytes = input.readAll();
  if (input.error() != QFileDevice::NoError) {
    return QStringLiteral("%1: %2").arg(file, input.errorString());
  }
  const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  const std::optional<std::size_t> bad = FirstInvalidUtf8(text);
  if (unit == SymbolUnit::kCharacters && bad) {
    return Text::tr("%1: %2 バイト目から UTF-8 ではありません")
        .arg(file, QString::number(static_cast<qulonglong>(*bad) + 1));
  }
  if (unit.value_or(bad ? SymbolUnit::kBytes : SymbolUnit::kCharacters) ==
      SymbolUnit::kCharacters) {
    BuildCharacterLeaves(forest, CountCharacters(text));
  } else {
    ByteCounts counts{};
    for (const char byte : bytes) ++counts[static_cast<unsigned char>(byte)];
    BuildLeaves(forest, counts);
  }
  return std::nullopt;
}

}  // namespace

void TForm1::MakeWorksheetClick(TObject* /*Sender*/) {
  if (MainForest.CensusLeaves.empty()) {
    QMessageBox::information(
        Window(), Text::tr("課題シートを作る"),
        Text::tr("先にファイルを開くか、メッセージか練習問題を作ってください。"));
    return;
  }
  const MessageSource& on = Document.source();
  const QString name = QString::fromStdString(on.name);
  const WorksheetSource source{
      name, on.name == MessageName() ? QString::fromStdString(Document.lastMessage) : QString()};
  SaveWithDialog(
      Window(),
      {Text::tr("課題シートを作る"), DefaultWorksheetFileName(name), Text::tr("PDF (*.pdf)")}, [&] {
        return WorksheetPdf(
            WorksheetForestsOf(MainForest.CensusLeaves, MainForest.Symbols, Document.tieRule()),
            source, DefaultWorksheetPageSize());
      });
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
  if (QCoreApplication::organizationName().isEmpty()) {
    QCoreApplication::setOrganizationName(QStringLiteral("huffview"));
  }
  InstallTranslations(argc, argv);
  QCommandLineParser parser;
  const QCommandLineOption worksheet(QStringLiteral("worksheet"),
                                     Text::tr("課題シートとその解答を PDF に書き出します。"));
  const QCommandLineOption exercise(
      QStringLiteral("exercise"),
      Text::tr("ファイルの代わりに練習問題 SEED[:N] のシートにします。"),
      QStringLiteral("SEED[:N]"));
  const QCommandLineOption countsTable(
      QStringLiteral("counts"),
      Text::tr("ファイルの代わりに回数表 COUNTS (a:45 b:13 など、- は標準入力) のシートにします。"),
      QStringLiteral("COUNTS"));
  const QCommandLineOption ties(QStringLiteral("ties"),
                                Text::tr("練習問題の回数に同じ回数を含めます。"));
  const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                  Text::tr("書き出す PDF ファイル。"), QStringLiteral("OUT"));
  const QCommandLineOption pageSize(QStringLiteral("page-size"),
                                    Text::tr("a4 または letter (既定はプリンターの用紙)。"),
                                    QStringLiteral("SIZE"));
  const QCommandLineOption language(QStringLiteral("lang"),
                                    Text::tr("この回の言語: ja (日本語) または en (英語)。"),
                                    QStringLiteral("ja|en"));
  const QString tieNames = QString::fromStdString(TieRuleNames("|", "|"));
  const QCommandLineOption tie(
      QStringLiteral("tie"),
      Text::tr("同じ回数の扱い: %1 (既定は窓で最後に選んだもの、なければ sort)。").arg(tieNames),
      QStringLiteral("RULE"));
  const QCommandLineOption symbols(
      QStringLiteral("symbols"),
      Text::tr("ファイルの記号: utf8 (文字) または bytes (バイト)。既定は、UTF-8 として正しい"
               "ファイルなら文字、そうでなければバイト。"),
      QStringLiteral("utf8|bytes"));
  parser.addOptions(
      {worksheet, exercise, countsTable, ties, tie, symbols, output, pageSize, language});
  const QCommandLineOption help = parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("SOURCE"), Text::tr("シートにするファイル。"));
  if (!parser.parse(QCoreApplication::arguments())) return Fail(parser.errorText());
  if (parser.isSet(help)) {
    std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
    return 0;
  }
  const QStringList files = parser.positionalArguments();
  if (!parser.isSet(output)) return Fail(Text::tr("--worksheet には -o OUT.pdf が必要です"));
  const int sources = (files.isEmpty() ? 0 : 1) + (parser.isSet(exercise) ? 1 : 0) +
                      (parser.isSet(countsTable) ? 1 : 0);
  if (sources != 1 || files.size() > 1) {
    return Fail(
        Text::tr("--worksheet にはファイル SOURCE を 1 つか --exercise SEED[:N] か "
                 "--counts=COUNTS を指定してください"));
  }
  QPageSize size = DefaultWorksheetPageSize();
  if (parser.isSet(pageSize)) {
    const QString wanted = parser.value(pageSize).toLower();
    if (wanted == QStringLiteral("a4")) {
      size = QPageSize(QPageSize::A4);
    } else if (wanted == QStringLiteral("letter")) {
      size = QPageSize(QPageSize::Letter);
    } else {
      return Fail(Text::tr("--page-size には a4 か letter を指定してください: '%1'")
                      .arg(parser.value(pageSize)));
    }
  }
  TieRule rule = StoredTieRule();
  if (parser.isSet(tie)) {
    const TieRuleRow* row = FindTieRule(parser.value(tie).toStdString());
    if (row == nullptr) {
      return Fail(Text::tr("--tie には %1 のどれかを指定してください: '%2'")
                      .arg(tieNames, parser.value(tie)));
    }
    rule = row->rule;
  }

  std::optional<SymbolUnit> unit;
  if (parser.isSet(symbols)) {
    const QString wanted = parser.value(symbols);
    if (wanted == QStringLiteral("utf8")) {
      unit = SymbolUnit::kCharacters;
    } else if (wanted == QStringLiteral("bytes")) {
      unit = SymbolUnit::kBytes;
    } else {
      return Fail(Text::tr("--symbols には utf8 か bytes を指定してください: '%1'").arg(wanted));
    }
    if (files.isEmpty()) {
      return Fail(Text::tr("--symbols はファイルのシートにだけ指定できます"));
    }
  }

  Forest forest;
  WorksheetSource source;
  if (parser.isSet(exercise)) {
    std::optional<ExerciseSettings> settings =
        ParseExerciseSpec(parser.value(exercise).toStdString());
    if (!settings) {
      return Fail(
          Text::tr("--exercise: '%1' は SEED[:N] の形ではありません (SEED は 0..%2、N は %3..%4)")
              .arg(parser.value(exercise), QString::number(kMaxExerciseSeed),
                   QString::number(kMinExerciseSymbols), QString::number(kMaxExerciseSymbols)));
    }
    if (parser.isSet(ties)) settings->counts = ExerciseCounts::kWithTies;
    ByteCounts counts{};
    for (const char letter : ExerciseMessage(ExerciseCountsOf(*settings))) {
      ++counts[static_cast<unsigned char>(letter)];
    }
    BuildLeaves(forest, counts);
    source.name = ExerciseName(settings->seed);
  } else if (parser.isSet(countsTable)) {
    if (const std::optional<QString> problem = BuildCountsFile(parser.value(countsTable), forest)) {
      return Fail(*problem);
    }
    source.name = QCoreApplication::translate("MainForm", "回数表");
  } else {
    if (const std::optional<QString> problem = BuildFileLeaves(files.first(), unit, forest)) {
      return Fail(*problem);
    }
    if (forest.CensusLeaves.empty()) {
      return Fail(Text::tr("%1: ファイルが空なので、描く木がありません").arg(files.first()));
    }
    source.name = QFileInfo(files.first()).fileName();
  }
  QString error;
  if (!WriteWorksheet(parser.value(output),
                      WorksheetForestsOf(forest.CensusLeaves, forest.Symbols, rule), source, size,
                      &error)) {
    return Fail(error);
  }
  return 0;
}

// 練習問題を作る… and 課題シートを作る…: an exercise opened from its dialog
// as a typed message of its letters, and the two-page worksheet read back
// as text with pdftotext, written by the window and by the command line
// with no display at all.
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <string>
#include <utility>
#include <vector>

#include "command_fixture.h"
#include "lesson/answer_key.h"
#include "lesson/exercise.h"
#include "lesson/sheet_tasks.h"
#include "modal_answerer.h"
#include "model/census.h"
#include "model/model_state.h"
#include "picture/coding_window.h"
#include "picture/picture_window.h"
#include "worksheet_reading.h"

namespace {

// The sheet of exercise 1234 with 8 letters drawn all different:
// A9 B14 C11 D12 E3 F15 G2 H8 (pinned by the lesson tests).
TEST(WorksheetCommandLine, WritesTheExerciseWithoutADisplay) {
  const QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
  const Finished run = Huffview({QStringLiteral("--worksheet"), QStringLiteral("--exercise"),
                                 QStringLiteral("1234"), QStringLiteral("-o"), pdf});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty());

  const QString info = PdfInfo(pdf);
  EXPECT_NE(info.indexOf(QStringLiteral("Pages:           2")), -1) << info.toStdString();
  EXPECT_NE(info.indexOf(QStringLiteral("課題シート — 練習 1234")), -1) << info.toStdString();
  EXPECT_NE(PdfInfo(pdf, true).indexOf(QStringLiteral("<dc:description>")), -1);

  // Page 1: every letter with its count, in the tree view's order, and
  // none of the answers.
  const QString sheet = PageText(pdf, 1);
  EXPECT_NE(sheet.indexOf(QStringLiteral("練習 1234")), -1);
  // The tie rule, which the lesson tests check against the tool's trees.
  EXPECT_NE(sheet.indexOf(QStringLiteral("新しい根は同じ回数の根より前に並べます")), -1)
      << sheet.toStdString();
  const std::vector<Count> counts = ExerciseCountsOf({1234, 8, ExerciseCounts::kAllDifferent});
  Forest forest;
  ByteCounts byteCounts{};
  for (std::size_t i = 0; i < counts.size(); ++i) byteCounts['A' + i] = counts[i];
  BuildLeaves(forest, byteCounts);
  const AnswerKey key = AnswerKeyOf(WorksheetForestsOf(forest.CensusLeaves, forest.Symbols));
  ASSERT_EQ(key.rows.size(), 8U);
  // The decoding task's bits are the codes of its word; none other may show.
  const std::optional<SheetTasks> tasks = SheetTasksOf(key, forest.Symbols);
  ASSERT_TRUE(tasks);
  const QString table =
      QString(sheet).remove(QString::fromStdString(tasks->decode.bits) + QLatin1Char(' '));
  int previous = -1;
  for (const AnswerRow& row : key.rows) {
    const QString letter(QChar(row.symbol));
    EXPECT_TRUE(HasRow(sheet, {letter, QString::number(row.count)})) << row.symbol;
    // Listed by ascending count, as the tree view lists the leaves.
    const int at = sheet.indexOf(QRegularExpression(
        RowPattern({letter}).replace(QStringLiteral("\\s*(\\n|$)"), QStringLiteral("\\s+\\d"))));
    EXPECT_GT(at, previous) << row.symbol;
    previous = at;
    EXPECT_EQ(table.indexOf(QString::fromStdString(row.code) + QLatin1Char(' ')), -1);
  }
  EXPECT_EQ(sheet.indexOf(QStringLiteral("211")), -1);

  // Page 2: each code, its length and count × length, and the totals:
  // 9·3 + 14·2 + 11·3 + 12·3 + 3·5 + 15·2 + 2·5 + 8·4 = 211 bits for 74.
  const QString answer = PageText(pdf, 2);
  Count total = 0;
  for (const AnswerRow& row : key.rows) {
    EXPECT_TRUE(HasRow(answer, {QString(QChar(row.symbol)), QString::number(row.count),
                                QString::fromStdString(row.code), QString::number(row.code.size()),
                                QString::number(row.bits)}))
        << row.symbol << "\n"
        << answer.toStdString();
    total += row.count * row.code.size();
  }
  EXPECT_EQ(total, 211U);
  EXPECT_NE(answer.indexOf(QStringLiteral("合計ビット数: 211 ビット")), -1) << answer.toStdString();
  EXPECT_NE(answer.indexOf(QStringLiteral("2.851 ビット/記号")), -1);  // 211 / 74
  EXPECT_NE(answer.indexOf(QStringLiteral("エントロピー: 2.800")), -1);
}

// A file's sheet: "abracadabra" codes a 0, b 10, r 111, c 1101, d 1100 in
// 23 bits; on A4 and on US Letter pages.
TEST(WorksheetCommandLine, WritesAFileOnTheChosenPageSize) {
  const QTemporaryDir folder;
  const QString source = folder.filePath(QStringLiteral("word.txt"));
  QFile file(source);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("abracadabra");
  file.close();
  const struct {
    const char* size;
    const char* points;
  } pages[] = {{"a4", "595 x 842 pts (A4)"}, {"letter", "612 x 792 pts (letter)"}};
  for (const auto& page : pages) {
    const QString pdf = folder.filePath(QStringLiteral("word-%1.pdf").arg(page.size));
    const Finished run = Huffview({QStringLiteral("--worksheet"), source, QStringLiteral("-o"), pdf,
                                   QStringLiteral("--page-size"), QString::fromLatin1(page.size)});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_NE(PdfInfo(pdf).indexOf(QString::fromLatin1(page.points)), -1)
        << PdfInfo(pdf).toStdString();
    EXPECT_NE(PageText(pdf, 1).indexOf(QStringLiteral("word.txt")), -1);
    const QString answer = PageText(pdf, 2);
    EXPECT_TRUE(HasRow(answer, {QStringLiteral("a"), QStringLiteral("5"), QStringLiteral("0"),
                                QStringLiteral("1"), QStringLiteral("5")}))
        << answer.toStdString();
    EXPECT_TRUE(HasRow(answer, {QStringLiteral("d"), QStringLiteral("1"), QStringLiteral("1100"),
                                QStringLiteral("4"), QStringLiteral("4")}));
    EXPECT_NE(answer.indexOf(QStringLiteral("合計ビット数: 23 ビット")), -1);
  }
}

// Sixty symbols do not fit one page's table: the rows go on in bands side by
// side and on pages of their own, none lost, and the totals come after the
// last row.
TEST(WorksheetCommandLine, LongTablesGoOnOnFurtherPages) {
  const QTemporaryDir folder;
  const QString source = folder.filePath(QStringLiteral("sixty.txt"));
  const std::string symbols = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwx";
  std::string bytes;
  ByteCounts counts{};
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    bytes.append(i + 1, symbols[i]);
    counts[static_cast<unsigned char>(symbols[i])] = i + 1;
  }
  QFile file(source);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  file.close();
  const QString pdf = folder.filePath(QStringLiteral("sixty.pdf"));
  const Finished run = Huffview({QStringLiteral("--worksheet"), source, QStringLiteral("-o"), pdf});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QRegularExpressionMatch pages =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(PdfInfo(pdf));
  ASSERT_TRUE(pages.hasMatch());
  const int pageCount = pages.captured(1).toInt();
  EXPECT_GT(pageCount, 2);

  Forest forest;
  BuildLeaves(forest, counts);
  const AnswerKey key = AnswerKeyOf(WorksheetForestsOf(forest.CensusLeaves, forest.Symbols));
  QString all;
  for (int page = 1; page <= pageCount; ++page) all += PageText(pdf, page);
  // Too many symbols for the sort's plain tie rule: any tree of the least
  // total is right, and the key says which total that is.
  EXPECT_NE(all.indexOf(QStringLiteral("合計ビット数が最も少ない木はどれも正解です")), -1);
  EXPECT_EQ(all.indexOf(QStringLiteral("新しい根は同じ回数の根より前")), -1);
  EXPECT_NE(
      all.indexOf(QStringLiteral("合計ビット数が最も少ない %1 ビットの木は、形が違ってもどれも"
                                 "正解です。")
                      .arg(key.totalBits)),
      -1);
  const QString answers = all.mid(all.indexOf(QStringLiteral("解答 — sixty.txt")));
  for (const AnswerRow& row : key.rows) {
    const QString symbol(QChar(row.symbol));
    EXPECT_TRUE(all.contains(QRegularExpression(
        QStringLiteral("(^|\\s)%1\\s+%2(\\s|$)").arg(symbol, QString::number(row.count)))))
        << row.symbol;
    EXPECT_TRUE(answers.contains(QRegularExpression(
        QStringLiteral("(^|\\s)%1\\s+%2\\s+%3\\s+%4\\s+%5(\\s|$)")
            .arg(symbol, QString::number(row.count), QString::fromStdString(row.code),
                 QString::number(row.code.size()), QString::number(row.bits)))))
        << row.symbol;
  }
  const QString total = QStringLiteral("合計ビット数: %1 ビット").arg(key.totalBits);
  EXPECT_NE(answers.indexOf(total), -1);
  // After every row of the answer key.
  EXPECT_GT(answers.indexOf(total),
            answers.lastIndexOf(QString::fromStdString(key.rows.back().code)));
}

// A textbook's counts, not a text: the sheet lists each symbol with its
// count, in the tree view's order, under the name 回数表.
TEST(WorksheetCommandLine, WritesASheetOfATableOfCounts) {
  const QTemporaryDir folder;
  const QString table = folder.filePath(QStringLiteral("counts.txt"));
  QFile file(table);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("a:45 b:13 c:12 d:16 e:9 f:5\n");
  file.close();
  const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
  const Finished run = Huffview({QStringLiteral("--worksheet"), QStringLiteral("--counts=") + table,
                                 QStringLiteral("-o"), pdf});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QString sheet = PageText(pdf, 1);
  EXPECT_NE(sheet.indexOf(QStringLiteral("回数表")), -1) << sheet.toStdString();
  int previous = -1;
  for (const auto& [letter, count] :
       {std::pair{"f", 5}, {"e", 9}, {"c", 12}, {"b", 13}, {"d", 16}, {"a", 45}}) {
    const QStringList row{QString::fromLatin1(letter), QString::number(count)};
    EXPECT_TRUE(HasRow(sheet, row)) << letter;
    const int at = sheet.indexOf(QRegularExpression(RowPattern(row)));
    EXPECT_GT(at, previous) << letter;
    previous = at;
  }
  EXPECT_NE(PageText(pdf, 2).indexOf(QStringLiteral("[ROOT]")), -1);
}

TEST(WorksheetCommandLine, ProblemsGoToStandardErrorWithStatusOne) {
  const QTemporaryDir folder;
  const QString empty = folder.filePath(QStringLiteral("empty"));
  QFile(empty).open(QIODevice::WriteOnly);
  const QString out = folder.filePath(QStringLiteral("out.pdf"));
  const QString zero = folder.filePath(QStringLiteral("zero.txt"));
  QFile zeroFile(zero);
  ASSERT_TRUE(zeroFile.open(QIODevice::WriteOnly));
  zeroFile.write("a:1\nb:0\n");
  zeroFile.close();
  const struct {
    QStringList arguments;
    const char* says;
  } cases[] = {
      {{QStringLiteral("--worksheet"), folder.filePath(QStringLiteral("missing")),
        QStringLiteral("-o"), out},
       "missing"},
      {{QStringLiteral("--worksheet"), empty, QStringLiteral("-o"), out}, "empty"},
      {{QStringLiteral("--worksheet"), QStringLiteral("--exercise"), QStringLiteral("12:27"),
        QStringLiteral("-o"), out},
       "12:27"},
      {{QStringLiteral("--worksheet"), QStringLiteral("--exercise"), QStringLiteral("12")}, "-o"},
      {{QStringLiteral("--worksheet"), QStringLiteral("-o"), out}, "SOURCE"},
      {{QStringLiteral("--worksheet"), QStringLiteral("--counts=") + zero, QStringLiteral("-o"),
        out},
       "2 行目: 回数が 0 です。"},
      {{QStringLiteral("--worksheet"), QStringLiteral("--counts=") + zero, zero,
        QStringLiteral("-o"), out},
       "--counts=COUNTS"},
      {{QStringLiteral("--worksheet"), QStringLiteral("--exercise"), QStringLiteral("1"),
        QStringLiteral("--tie=smallest"), QStringLiteral("-o"), out},
       "smallest"},
      {{QStringLiteral("--worksheet"), QStringLiteral("--exercise"), QStringLiteral("1"),
        QStringLiteral("-o"), folder.filePath(QStringLiteral("no/such/folder.pdf"))},
       "folder.pdf"},
  };
  for (const auto& c : cases) {
    const Finished run = Huffview(c.arguments);
    EXPECT_EQ(run.exitCode, 1) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_NE(run.err.indexOf(QString::fromUtf8(c.says)), -1) << run.err.toStdString();
  }
  EXPECT_FALSE(QFile::exists(out));
}

class ExerciseWindowTest : public CommandTest {};

// The dialog's settings open the exercise as a message of its letters,
// named 練習 SEED in the picture's title and its export names, and the
// sheet the window writes is the command line's.
TEST_F(ExerciseWindowTest, OpensAsAMessageAndWritesItsSheet) {
  QAction* make = nullptr;
  QAction* sheet = nullptr;
  for (QAction* action : Tree()->actions()) {
    if (action->text() == QStringLiteral("練習問題を作る…")) make = action;
    if (action->text() == QStringLiteral("課題シートを作る…")) sheet = action;
  }
  ASSERT_NE(make, nullptr);
  ASSERT_NE(sheet, nullptr);
  {
    ModalAnswerer answerer([](QWidget* modal) {
      auto* dialog = qobject_cast<QDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      dialog->findChild<QSpinBox*>(QStringLiteral("exerciseSymbols"))->setValue(8);
      dialog->findChild<QSpinBox*>(QStringLiteral("exerciseSeed"))->setValue(1234);
      dialog->findChild<QRadioButton*>(QStringLiteral("countsTies"))->setChecked(true);
      dialog->findChild<QPushButton*>(QStringLiteral("create"))->click();
    });
    make->trigger();
    ASSERT_EQ(answerer.Answered(), 1);
  }
  // 6, 4, 1, 1, 3, 5, 4, 2 for A..H, listed by count as any message.
  const std::string message = ExerciseMessage({6, 4, 1, 1, 3, 5, 4, 2});
  EXPECT_EQ(Listing(), HuffdumpListing(WriteFile("typed", QByteArray::fromStdString(message)), 0));

  for (QAction* action : Tree()->actions()) {
    if (action->text() == QStringLiteral("木の図を表示")) action->trigger();
  }
  ASSERT_NE(Form1->Picture, nullptr);
  EXPECT_EQ(Form1->Picture->windowTitle(), QStringLiteral("ハフマン木の図 — 練習 1234"));
  EXPECT_TRUE(Form1->Picture->DefaultFileName(QStringLiteral("svg"))
                  .startsWith(QStringLiteral("練習 1234")));
  Form1->ShowCodingClick(nullptr);
  ASSERT_NE(Form1->Coding, nullptr);
  EXPECT_EQ(Form1->Coding->windowTitle(), QStringLiteral("符号化と復号 — 練習 1234"));

  const QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("from-window.pdf"));
  QString offered;
  {
    ModalAnswerer answerer([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      offered = dialog->selectedFiles().value(0);
      // Typed into the name field, as a user does: selectFile() leaves the
      // field as it is while it has the focus, which depends on whether the
      // dialog's window became active first.
      auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(nameEdit, nullptr);
      nameEdit->setText(pdf);
      static_cast<QDialog*>(dialog)->accept();
    });
    Form1->Window()->activateWindow();
    sheet->trigger();
    ASSERT_EQ(answerer.Answered(), 1);
  }
  EXPECT_TRUE(offered.endsWith(QStringLiteral("練習 1234-worksheet.pdf"))) << offered.toStdString();
  const Finished cli = Huffview({QStringLiteral("--worksheet"), QStringLiteral("--exercise"),
                                 QStringLiteral("1234"), QStringLiteral("--ties"),
                                 QStringLiteral("-o"), folder.filePath(QStringLiteral("cli.pdf"))});
  ASSERT_EQ(cli.exitCode, 0) << cli.err.toStdString();
  for (const int page : {1, 2}) {
    const QString fromWindow = PageText(pdf, page);
    EXPECT_FALSE(fromWindow.isEmpty());
    EXPECT_EQ(fromWindow, PageText(folder.filePath(QStringLiteral("cli.pdf")), page)) << page;
  }
}

// A printout of the picture names its source, its step and the date, on
// the page and as the PDF's title.
TEST_F(ExerciseWindowTest, PrintoutsCarryACaption) {
  Form1->OpenExercise({1234, 8, ExerciseCounts::kAllDifferent});
  for (QAction* action : Tree()->actions()) {
    if (action->text() == QStringLiteral("木の図を表示")) action->trigger();
  }
  PictureWindow* picture = Form1->Picture;
  ASSERT_NE(picture, nullptr);
  for (int i = 0; i < 3; ++i) picture->Action(PictureAction::ForwardStep)->trigger();
  const QTemporaryDir folder;
  const QString today = QDate::currentDate().toString(Qt::ISODate);
  const struct {
    bool complete;
    QString step;
  } cases[] = {{false, QStringLiteral("ステップ 3 / 7")}, {true, QStringLiteral("完成した木")}};
  for (const auto& c : cases) {
    if (c.complete) picture->Action(PictureAction::CompleteTree)->trigger();
    const QString pdf =
        folder.filePath(c.complete ? QStringLiteral("tree.pdf") : QStringLiteral("step.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(picture->Print(printer));
    const QString caption = QStringLiteral("練習 1234 — %1 — %2").arg(c.step, today);
    EXPECT_NE(PageText(pdf, 1).indexOf(caption), -1) << PageText(pdf, 1).toStdString();
    EXPECT_NE(PdfInfo(pdf).indexOf(QStringLiteral("ハフマン木の図 — ") + caption), -1)
        << PdfInfo(pdf).toStdString();
  }
}

}  // namespace

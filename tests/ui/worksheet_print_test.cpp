// Worksheets as they print, read back with pdftotext: a Japanese text's
// characters in the tables, one encoding and one decoding task with their
// answers in the key, --symbols, and the key's tree left out above 64
// symbols.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>

#include "lesson/answer_key.h"
#include "lesson/sheet_tasks.h"
#include "model/character_census.h"
#include "model/forest.h"
#include "worksheet_reading.h"

namespace {

// Forty distinct characters.
const char kYama[] =
    "やまのうえにちいさないえがありました。いえのまえにはかわがながれ、はるにははながさき、"
    "あきにはきのみがおちます。こどもたちはまいにちかわであそび、ゆうがたになるといえにかえりま"
    "す。よるはほしをみてねむります。";

// Writes the bytes as they are, with no newline translation, over any earlier file of that name.
// The QFile closes when it goes out of scope, so the data is on disk before the caller hands the
// path to huffview.
QString Write(const QTemporaryDir& folder, const char* name, const QByteArray& bytes) {
  const QString path = folder.filePath(QString::fromLatin1(name));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  return path;
}

// Takes the number from pdfinfo's "Pages:" line, or 0 if there is none; AllText then reads no page
// and returns an empty string.
int PageCount(const QString& pdf) {
  const QRegularExpressionMatch pages =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(PdfInfo(pdf));
  return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

QString AllText(const QString& pdf) {
  QString all;
  for (int page = 1; page <= PageCount(pdf); ++page) all += PageText(pdf, page);
  return all;
}

// Makes a worksheet that must succeed and returns the text of all its pages, sheet and key
// together. A run that fails is reported without ending the test, and a PDF already at this path
// is expected to be replaced, since callers use one path again and again.
QString Sheet(const QStringList& arguments, const QString& pdf) {
  const Finished run = Huffview(QStringList{QStringLiteral("--worksheet")} + arguments +
                                QStringList{QStringLiteral("-o"), pdf});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  return AllText(pdf);
}

TEST(WorksheetPrint, AJapaneseTextsCharactersAndItsTwoCodingTasks) {
  const QTemporaryDir folder;
  const QString text = Write(folder, "yama.txt", QByteArray(kYama));
  const QString pdf = folder.filePath(QStringLiteral("yama.pdf"));
  const QString all = Sheet({text}, pdf);
  // The dash matters: the tree's heading "解答の木 — yama.txt" has other characters after 解答, so it
  // cannot be taken for the start of the key. The text before this point is the sheet, and the
  // rest, the tree's page included, is the key.
  const qsizetype keyStarts = all.indexOf(QStringLiteral("解答 — yama.txt"));
  ASSERT_GT(keyStarts, 0);
  const QString sheet = all.left(keyStarts);
  const QString key = all.mid(keyStarts);

  Forest forest;
  // The expected rows come from the model itself, built in this process from the same text, so no
  // counts or codes are written out by hand here.
  BuildCharacterLeaves(forest, CountCharacters(kYama));
  const AnswerKey answers = AnswerKeyOf(WorksheetForestsOf(forest.CensusLeaves, forest.Symbols));
  // Must hold before the loop: with no rows the loop would check nothing and still pass.
  ASSERT_EQ(answers.rows.size(), 40U);
  // Each character as itself, never by its code, on the sheet and in the key.
  for (const AnswerRow& row : answers.rows) {
    // The length of 1 is needed because a single symbol has no terminator for fromUcs4 to stop at.
    const QString character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&row.symbol), 1);
    EXPECT_TRUE(HasRow(sheet, {character, QString::number(row.count)})) << row.symbol;
    EXPECT_TRUE(
        HasRow(key, {character, QString::number(row.count), QString::fromStdString(row.code),
                     QString::number(row.code.size()), QString::number(row.bits)}))
        << row.symbol;
  }
  // The text is hiragana with 、 and 。, whose code points all start with 30 and whose UTF-8 forms
  // all start with byte E3. These two searches therefore catch a label by code point or by bytes
  // for any of its characters.
  EXPECT_FALSE(all.contains(QStringLiteral("U+30")));
  EXPECT_FALSE(all.contains(QStringLiteral("E3 ")));

  // One task of each kind on the sheet, none of their answers.
  const QRegularExpression encodeTask(QStringLiteral("符号化: 「([^」]+)」を木の符号で"));
  const QRegularExpression decodeTask(QStringLiteral("復号: ビット列 ([01]+) を木の符号で"));
  EXPECT_EQ(sheet.count(encodeTask), 1);
  EXPECT_EQ(sheet.count(decodeTask), 1);
  const QString word = encodeTask.match(sheet).captured(1);
  const QString bits = decodeTask.match(sheet).captured(1);
  // Counted in code points rather than UTF-16 units, so a symbol outside the basic plane would
  // still count as one.
  ASSERT_EQ(word.toUcs4().size(), static_cast<qsizetype>(kSheetTaskLength));
  EXPECT_FALSE(sheet.contains(QStringLiteral("の答え")));

  // The key's answers, checked against the key's own code table as printed:
  // the word coded symbol by symbol, and the bits read back.
  const auto codeOf = [&key](const QString& character) {
    // Reads a row of the form character, count, code. Group 1 is only the line start, so the code
    // is group 2, and the \s after it makes the match take the code's whole run of digits. A
    // character without a row gives an empty string, which makes the comparisons below fail.
    const QRegularExpressionMatch row =
        QRegularExpression(QStringLiteral("(^|\\n)\\s*%1\\s+\\d+\\s+([01]+)\\s")
                               .arg(QRegularExpression::escape(character)))
            .match(key);
    return row.captured(2);
  };
  QStringList codes;
  for (const char32_t c : word.toUcs4()) codes << codeOf(QString::fromUcs4(&c, 1));
  EXPECT_TRUE(key.contains(QStringLiteral("符号化の答え: 「%1」→ %2").arg(word, codes.join(' '))))
      << key.toStdString();
  // The key prints the bits with spaces between them while the sheet prints one unbroken run, so
  // the pattern allows spaces and they are removed before the two are compared.
  const QRegularExpressionMatch decoded =
      QRegularExpression(QStringLiteral("復号の答え: ([01 ]+) → 「([^」]+)」")).match(key);
  ASSERT_TRUE(decoded.hasMatch()) << key.toStdString();
  EXPECT_EQ(decoded.captured(1).remove(QLatin1Char(' ')), bits);
  QString again;
  // Coding the decoded word again is enough to prove it right: no Huffman code is the start of
  // another, so only one word can give these bits.
  for (const char32_t c : decoded.captured(2).toUcs4()) again += codeOf(QString::fromUcs4(&c, 1));
  EXPECT_EQ(again, bits);
  // Were the words the same, the bits printed for the decoding task would give away the encoding
  // task's answer.
  EXPECT_NE(decoded.captured(2), word);

  // Forty symbols' tree does not fit the key's page at a readable size.
  EXPECT_TRUE(key.contains(QStringLiteral("解答の木 — yama.txt")));
}

TEST(WorksheetPrint, SymbolsAreCharactersOfUtf8AndBytesOtherwise) {
  const QTemporaryDir folder;
  const QString japanese = Write(folder, "sumomo.txt", QByteArray("すもももももももものうち"));
  // 0xE9 announces a three-byte UTF-8 sequence, but a space follows it, so the file is not valid
  // UTF-8. Read as bytes it holds 0xE9 twice and 0x20 once, the counts in the last two cases.
  const QString latin1 = Write(folder, "latin1.txt", QByteArray("caf\xE9 caf\xE9"));
  const QString pdf = folder.filePath(QStringLiteral("out.pdf"));
  const struct {
    const char* name;
    QStringList arguments;
    const char* row;       // A row of the sheet's table: symbol, count.
    const char* notThere;  // A symbol that no row may start with.
  } cases[] = {
      {"UTF-8 by default", {japanese}, "も 8", "0xE3"},
      {"UTF-8 asked for", {japanese, QStringLiteral("--symbols=utf8")}, "も 8", "0xE3"},
      {"bytes asked for", {japanese, QStringLiteral("--symbols=bytes")}, "0xE3 12", "も"},
      {"not UTF-8: bytes", {latin1}, "0xE9 2", "U+00E9"},
      {"a space by its code", {latin1}, "0x20 1", "␣"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Keeps what comes before the key's heading, so that a row found below is one of the sheet's
    // own.
    const QString sheet = Sheet(c.arguments, pdf).section(QStringLiteral("解答 — "), 0, 0);
    EXPECT_TRUE(HasRow(sheet, QString::fromUtf8(c.row).split(' '))) << sheet.toStdString();
    // Not the first cell of any row.
    EXPECT_FALSE(sheet.contains(QRegularExpression(
        QStringLiteral("(^|\\n)\\s*%1\\s").arg(QRegularExpression::escape(c.notThere)))))
        << sheet.toStdString();
  }
  // Combinations that must end with status 1 and an error naming the culprit: a file that is not
  // UTF-8, an unknown kind of symbol, and --symbols beside an exercise.
  const struct {
    QStringList arguments;
    const char* says;
  } refused[] = {
      {{latin1, QStringLiteral("--symbols=utf8")}, "latin1.txt"},
      {{japanese, QStringLiteral("--symbols=words")}, "words"},
      {{QStringLiteral("--exercise=3"), QStringLiteral("--symbols=bytes")}, "--symbols"},
  };
  for (const auto& c : refused) {
    // Calls Huffview directly because Sheet expects status 0 and goes on to read the PDF.
    const Finished run = Huffview(QStringList{QStringLiteral("--worksheet")} + c.arguments +
                                  QStringList{QStringLiteral("-o"), pdf});
    EXPECT_EQ(run.exitCode, 1) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
  }
}

TEST(WorksheetPrint, AboveSixtyFourSymbolsTheKeyGivesTheTableAndSaysSo) {
  const QTemporaryDir folder;
  const QByteArray symbols("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!#$%");
  // The two sides of the limit: 64 symbols still get a tree, 65 do not.
  for (const int n : {64, 65}) {
    SCOPED_TRACE(n);
    QByteArray text;
    // The counts run 1 to 9 and start over (i = 8 gives 9, i = 9 gives 1). None is 0, so the text
    // holds exactly n different symbols.
    for (int i = 0; i < n; ++i) text += QByteArray(i % 9 + 1, symbols[i]);
    const QString file = Write(folder, n == 64 ? "s64.txt" : "s65.txt", text);
    const QString all = Sheet({file}, folder.filePath(QStringLiteral("s.pdf")));
    const bool said = all.contains(
        QStringLiteral("記号が %1 個あり、64 個を超えるので、木は描かずに符号の表だけを示します。")
            .arg(n));
    // The notice and the tree exclude each other: at 64 the heading and the [ROOT] label are there
    // without the notice, at 65 only the notice is.
    EXPECT_EQ(said, n > 64);
    EXPECT_EQ(all.contains(QStringLiteral("解答の木")), n <= 64);
    EXPECT_EQ(all.contains(QStringLiteral("[ROOT]")), n <= 64);
  }
}

}  // namespace

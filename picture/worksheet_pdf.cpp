#include "picture/worksheet_pdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "lesson/sheet_tasks.h"
#include "lesson/symbol_spelling.h"
#include "picture/key_tree.h"
#include "picture/node_style.h"
#include "picture/pdf_table.h"
#include "platform/save_dialog.h"
#include "platform/save_file.h"

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(Worksheet)
};

constexpr int kResolution = 300;  // Dots per inch of the PDF's coordinates.
constexpr double kMarginMm = 15;
constexpr int kLongestMessage = 80;  // Characters of a message shown.
constexpr double kTasksMm = 30;      // Room the coding tasks take under a sheet's table.

double Mm(double mm) { return mm * kResolution / 25.4; }

QFont FontOf(double points, bool bold = false) {
  QFont font = LatinFirst(QGuiApplication::font());
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// Draws `text` in `font` from the top of `area` (wrapped), and returns the
// height it took.
double DrawParagraph(QPainter& painter, const QRectF& area, const QString& text,
                     const QFont& font) {
  painter.setFont(font);
  const QRectF used = painter.boundingRect(area, Qt::TextWordWrap | Qt::AlignLeft, text);
  painter.drawText(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
  return used.height();
}

// The symbol as pupils know it: the character, or the code of what cannot
// be seen.
QString SymbolCell(const AnswerRow& row, SymbolUnit unit) {
  return QString::fromStdString(SpelledSymbol(row.symbol, unit));
}

QString Word(const SheetTask& task, SymbolUnit unit) {
  return QString::fromStdString(SheetWordText(task.symbols, unit));
}

// The two tasks as the sheet poses them, with room for the answers.
QString TasksText(const SheetTasks& tasks, SymbolUnit unit) {
  return Text::tr(
             "符号化: 「%1」を木の符号でビット列にしてください。\n答え: "
             "________________________________________")
             .arg(Word(tasks.encode, unit)) +
         QLatin1Char('\n') +
         Text::tr(
             "復号: ビット列 %1 を木の符号で記号の列に戻してください。\n答え: "
             "________________________________________")
             .arg(QString::fromStdString(tasks.decode.bits));
}

// The tasks' answers, the bits shown code by code.
QString TaskAnswersText(const SheetTasks& tasks, SymbolUnit unit) {
  const auto codes = [](const SheetTask& task) {
    QStringList parts;
    for (const std::string& code : task.codes) parts << QString::fromStdString(code);
    return parts.join(QLatin1Char(' '));
  };
  return Text::tr("符号化の答え: 「%1」→ %2").arg(Word(tasks.encode, unit), codes(tasks.encode)) +
         QLatin1Char('\n') +
         Text::tr("復号の答え: %1 → 「%2」").arg(codes(tasks.decode), Word(tasks.decode, unit));
}

QString SourceLine(const WorksheetSource& source) {
  if (source.message.isEmpty()) return Text::tr("問題: %1").arg(source.name);
  QString message = source.message;
  message.replace(QLatin1Char('\n'), QStringLiteral("↵"));
  if (message.size() > kLongestMessage)
    message = message.left(kLongestMessage) + QStringLiteral("…");
  return Text::tr("問題: %1「%2」").arg(source.name, message);
}

// Draws what is left of `table` on pages of its own, under `heading`, and
// returns where the last part ends.
double ContinueTable(QPdfWriter& writer, QPainter& painter, const QRectF& page,
                     const PageTable& table, TablePart part, const QString& heading, double below) {
  double y = page.top();
  while (part.next < table.rows.size()) {
    writer.newPage();
    y = page.top() + DrawParagraph(painter, QRectF(page.left(), page.top(), page.width(), Mm(12)),
                                   heading, FontOf(14, true));
    y += Mm(3);
    part = DrawTablePart(painter, QRectF(page.left(), y, page.width(), page.bottom() - y - below),
                         table, part.next);
    y += part.height;
  }
  return y;
}

// The sheet's rule in one sentence. A two-queue rule, and the sort while it
// orders equal counts stably, give exactly the key's tree; beyond, the sort
// leaves equal counts in an order no pupil can foresee, so any tree of the
// least total is right, which the key gives.
QString RuleSentence(TieRule rule, std::size_t leaves) {
  switch (rule) {
    case TieRule::kLeavesFirst:
      return Text::tr(
          "規則: 葉を表の順に「葉の列」に並べ、併合のたびに「葉の列」と「親の列」の先頭のうち回数"
          "の少ないほうを 2 回取り（同じ回数なら葉の列から）、先に取った根を 0 の側にして併合し、"
          "新しい根を親の列の最後に加えます。");
    case TieRule::kParentsFirst:
      return Text::tr(
          "規則: 葉を表の順に「葉の列」に並べ、併合のたびに「葉の列」と「親の列」の先頭のうち回数"
          "の少ないほうを 2 回取り（同じ回数なら親の列から）、先に取った根を 0 の側にして併合し、"
          "新しい根を親の列の最後に加えます。");
    case TieRule::kSort:
      break;
  }
  return TieRuleIsSimple(leaves)
             ? Text::tr(
                   "規則: 回数の最も少ない2つの根を併合して新しい根にし（先に並ぶ根を 0 の側に）、"
                   "同じ回数の根どうしは下の表の順に、新しい根は同じ回数の根より前に並べます。")
             : Text::tr(
                   "規則: 回数の最も少ない2つの根を併合して新しい根にすることを繰り返します。同じ"
                   "回数の根はどれを選んでもよく、合計ビット数が最も少ない木はどれも正解です（解答"
                   "にその合計があります）。");
}

void DrawWorksheetPage(QPdfWriter& writer, QPainter& painter, const QRectF& page,
                       const AnswerKey& key, SymbolUnit unit, TieRule rule,
                       const WorksheetSource& source) {
  double y = page.top();
  y += DrawParagraph(painter, QRectF(page.left(), y, page.width(), Mm(12)),
                     Text::tr("ハフマン符号 課題シート"), FontOf(18, true));
  y += Mm(2);
  y += DrawParagraph(painter, QRectF(page.left(), y, page.width(), Mm(20)), SourceLine(source),
                     FontOf(11));
  y += DrawParagraph(painter, QRectF(page.left(), y, page.width(), Mm(10)),
                     Text::tr("名前: ______________________"), FontOf(11));
  y += Mm(2);
  y += DrawParagraph(painter, QRectF(page.left(), y, page.width(), Mm(20)),
                     RuleSentence(rule, key.rows.size()), FontOf(10));
  y += Mm(1);
  y += DrawParagraph(painter, QRectF(page.left(), y, page.width(), Mm(20)),
                     Text::tr("表の記号と回数から右の欄にハフマン木を描き、各記号の符号と符号長、"
                              "合計ビット数を記入してください。"),
                     FontOf(10));
  y += Mm(4);

  const double gap = Mm(6);
  const double tableWidth = page.width() * 0.42;
  const std::optional<SheetTasks> tasks = SheetTasksOf(key, unit);
  const double footer = Mm(12) + (tasks ? Mm(kTasksMm) : 0);
  const double bottom = page.bottom() - footer;
  PageTable table;
  table.headers = {Text::tr("記号"), Text::tr("回数"), Text::tr("符号"), Text::tr("符号長")};
  table.widths = {1, 1, 2.2, 1.2};
  table.minBandWidth = Mm(60);
  table.resolution = kResolution;
  for (const AnswerRow& row : key.rows) {
    table.rows.push_back({SymbolCell(row, unit), QString::number(row.count), QString(), QString()});
  }
  const TablePart part =
      DrawTablePart(painter, QRectF(page.left(), y, tableWidth, bottom - y), table, 0);

  const QRectF drawing(page.left() + tableWidth + gap, y, page.width() - tableWidth - gap,
                       bottom - y);
  painter.setPen(QPen(Qt::gray, Mm(0.3), Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(drawing);
  painter.setPen(Qt::gray);
  painter.setFont(FontOf(9));
  painter.drawText(drawing.adjusted(Mm(2), Mm(1), 0, 0), Qt::AlignLeft | Qt::AlignTop,
                   Text::tr("木を描く欄"));
  painter.setPen(Qt::black);

  double below = y + part.height;
  double width = tableWidth;
  const bool continued = part.next < table.rows.size();
  if (continued) {
    below = ContinueTable(writer, painter, page, table, part, Text::tr("課題シート（表の続き）"),
                          footer);
    width = page.width();
  }
  below += Mm(3);
  below += DrawParagraph(painter, QRectF(page.left(), below, width, Mm(10)),
                         Text::tr("合計ビット数: ________ ビット"), FontOf(11));
  if (!tasks) return;
  // Under the drawing's room, across the page.
  const double top = continued ? below + Mm(4) : bottom + Mm(12);
  DrawParagraph(painter, QRectF(page.left(), top, page.width(), Mm(kTasksMm)),
                TasksText(*tasks, unit), FontOf(10));
}

QString Decimal(double value) { return QString::number(value, 'f', 3); }

void DrawAnswerPage(QPdfWriter& writer, QPainter& painter, const QRectF& page,
                    const WorksheetForests& forests, const AnswerKey& key,
                    const WorksheetSource& source) {
  double y = page.top();
  const QString heading = Text::tr("解答 — %1").arg(source.name);
  y += DrawParagraph(painter, QRectF(page.left(), y, page.width(), Mm(12)), heading,
                     FontOf(18, true));
  y += Mm(3);
  std::optional<KeyTree> tree;
  if (key.rows.size() <= kMostKeyTreeLeaves) {
    const double treeHeight = (page.bottom() - y) * 0.42;
    tree.emplace(forests.complete, QSizeF(page.width(), treeHeight),
                 QSizeF(page.width(), page.height() - Mm(15)), kResolution);
    if (!tree->Plan().ownPages) {
      tree->Draw(painter, QRectF(page.left(), y, page.width(), treeHeight), 0);
      y += treeHeight + Mm(5);
    }
  } else {
    y += DrawParagraph(
        painter, QRectF(page.left(), y, page.width(), Mm(20)),
        Text::tr("記号が %1 個あり、%2 個を超えるので、木は描かずに符号の表だけを"
                 "示します。")
            .arg(QString::number(key.rows.size()), QString::number(kMostKeyTreeLeaves)),
        FontOf(11));
    y += Mm(3);
  }

  const SymbolUnit unit = forests.complete.unit;
  const std::optional<SheetTasks> tasks = SheetTasksOf(key, unit);
  PageTable table;
  table.headers = {Text::tr("記号"), Text::tr("回数"), Text::tr("符号"), Text::tr("符号長"),
                   Text::tr("回数×符号長")};
  table.widths = {1, 1, 2.5, 1, 1.4};
  table.minBandWidth = Mm(80);
  table.resolution = kResolution;
  for (const AnswerRow& row : key.rows) {
    table.rows.push_back({SymbolCell(row, unit), QString::number(row.count),
                          QString::fromStdString(row.code), QString::number(row.code.size()),
                          QString::number(row.bits)});
  }
  const double totals = Mm(24) + (tasks ? Mm(16) : 0);
  const TablePart part = DrawTablePart(
      painter, QRectF(page.left(), y, page.width(), page.bottom() - y - totals), table, 0);
  y += part.height;
  if (part.next < table.rows.size()) {
    y = ContinueTable(writer, painter, page, table, part, Text::tr("解答（表の続き）"), totals);
  }
  y += Mm(3);
  QString summary = Text::tr(
                        "合計ビット数: %1 ビット\n平均符号長: %2 ビット/記号（%1 ÷ "
                        "%3）\nエントロピー: %4 ビット/記号")
                        .arg(QString::number(key.totalBits), Decimal(key.averageLength),
                             QString::number(key.totalCount), Decimal(key.entropy));
  // By the sort, other choices among equal counts give other trees of the
  // same total, and each of them is right.
  if (forests.complete.tieRule == TieRule::kSort) {
    summary += QLatin1Char('\n') +
               Text::tr("合計ビット数が最も少ない %1 ビットの木は、形が違ってもどれも正解です。")
                   .arg(QString::number(key.totalBits));
  }
  if (tasks) summary += QLatin1Char('\n') + TaskAnswersText(*tasks, unit);
  DrawParagraph(painter, QRectF(page.left(), y, page.width(), totals), summary, FontOf(11));
  if (!tree || !tree->Plan().ownPages) return;
  // The tree on pages of its own, after the table: part by part when one
  // page would draw its labels too small, the parts one under the other
  // while they fit, a dashed line between them.
  const double gap = Mm(8);
  const std::vector<std::vector<int>> pages = tree->PartsByPage(gap);
  for (std::size_t sheet = 0; sheet < pages.size(); ++sheet) {
    writer.newPage();
    const QString title = pages.size() == 1 ? Text::tr("解答の木 — %1").arg(source.name)
                                            : Text::tr("解答の木 — %1（%2 / %3）")
                                                  .arg(source.name, QString::number(sheet + 1),
                                                       QString::number(pages.size()));
    double top = page.top() +
                 DrawParagraph(painter, QRectF(page.left(), page.top(), page.width(), Mm(12)),
                               title, FontOf(14, true)) +
                 Mm(3);
    for (const int piece : pages[sheet]) {
      if (piece != pages[sheet].front()) {
        painter.setPen(QPen(Qt::gray, Mm(0.3), Qt::DashLine));
        painter.drawLine(QPointF(page.left(), top + gap / 2), QPointF(page.right(), top + gap / 2));
        painter.setPen(Qt::black);
        top += gap;
      }
      top +=
          tree->Draw(painter, QRectF(page.left(), top, page.width(), page.bottom() - top), piece);
    }
  }
}

QByteArray Escaped(const QString& text) { return text.toHtmlEscaped().toUtf8(); }

// The document's title and subject as XMP metadata, which the PDF's
// readers show as its properties.
QByteArray Metadata(const QString& title, const QString& subject) {
  return QByteArray(
             "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
             "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
             "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
             "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
             "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">") +
         Escaped(title) +
         "</rdf:li></rdf:Alt></dc:title>\n"
         "<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">" +
         Escaped(subject) +
         "</rdf:li></rdf:Alt></dc:description>\n"
         "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>";
}

}  // namespace

QPageSize DefaultWorksheetPageSize() {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (!printer.isNull() && printer.defaultPageSize().isValid()) return printer.defaultPageSize();
  return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                       ? QPageSize::Letter
                       : QPageSize::A4);
}

QString DefaultWorksheetFileName(const QString& sourceName) {
  return OfferedFileName(sourceName, QStringLiteral("worksheet"), QStringLiteral("pdf"));
}

std::optional<QByteArray> WorksheetPdf(const WorksheetForests& forests,
                                       const WorksheetSource& source, const QPageSize& pageSize) {
  // Drawn in memory first, so that the file is written whole or not at all.
  QBuffer pdf;
  if (!pdf.open(QIODevice::WriteOnly)) return std::nullopt;
  QPdfWriter writer(&pdf);
  writer.setResolution(kResolution);
  writer.setPageSize(pageSize);
  writer.setPageOrientation(QPageLayout::Portrait);
  writer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                        QPageLayout::Millimeter);
  const QString title = Text::tr("課題シート — %1").arg(source.name);
  writer.setTitle(title);
  writer.setCreator(QStringLiteral("huffview"));
  writer.setDocumentXmpMetadata(
      Metadata(title, Text::tr("ハフマン符号の練習問題と解答: %1").arg(source.name)));
  QPainter painter;
  if (!painter.begin(&writer)) return std::nullopt;
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  const QRectF page(QPointF(0, 0), writer.pageLayout().paintRectPixels(kResolution).size());
  const AnswerKey key = AnswerKeyOf(forests);
  DrawWorksheetPage(writer, painter, page, key, forests.start.unit, forests.start.tieRule, source);
  writer.newPage();
  DrawAnswerPage(writer, painter, page, forests, key, source);
  if (!painter.end()) return std::nullopt;
  return pdf.data();
}

bool WriteWorksheet(const QString& fileName, const WorksheetForests& forests,
                    const WorksheetSource& source, const QPageSize& pageSize, QString* error) {
  const std::optional<QByteArray> pdf = WorksheetPdf(forests, source, pageSize);
  if (!pdf || !WriteNamedFile(fileName, *pdf)) {
    if (error != nullptr) *error = Text::tr("%1 に書き込めませんでした。").arg(fileName);
    return false;
  }
  return true;
}

#include "picture/worksheet_pdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "lesson/message_coding.h"
#include "picture/forest_scene.h"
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

QString SymbolCell(const AnswerRow& row, SymbolUnit unit) {
  return QString::fromStdString(SymbolText(row.symbol, unit));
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
  const double bottom = page.bottom() - Mm(12);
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
                       bottom - y + Mm(10));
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
  if (part.next < table.rows.size()) {
    below = ContinueTable(writer, painter, page, table, part, Text::tr("課題シート（表の続き）"),
                          Mm(15));
    width = page.width();
  }
  DrawParagraph(painter, QRectF(page.left(), below + Mm(3), width, Mm(10)),
                Text::tr("合計ビット数: ________ ビット"), FontOf(11));
}

void DrawTree(QPainter& painter, const QRectF& area, const ForestSnapshot& complete) {
  const NodeStyle style(LatinFirst(QGuiApplication::font()));
  QGraphicsScene scene;
  const ForestLayout layout = LayOutPicture(complete, style, 1e9);
  FillScene(scene, complete, layout, style);
  const QRectF picture = scene.sceneRect();
  QSizeF fitted = picture.size();
  fitted.scale(area.size(), Qt::KeepAspectRatio);
  const QRectF target(QPointF(area.left() + (area.width() - fitted.width()) / 2, area.top()),
                      fitted);
  scene.render(&painter, target, picture);
}

QString Decimal(double value) { return QString::number(value, 'f', 3); }

void DrawAnswerPage(QPdfWriter& writer, QPainter& painter, const QRectF& page,
                    const WorksheetForests& forests, const AnswerKey& key,
                    const WorksheetSource& source) {
  double y = page.top();
  y += DrawParagraph(painter, QRectF(page.left(), y, page.width(), Mm(12)),
                     Text::tr("解答 — %1").arg(source.name), FontOf(18, true));
  y += Mm(3);
  const double treeHeight = (page.bottom() - y) * 0.42;
  DrawTree(painter, QRectF(page.left(), y, page.width(), treeHeight), forests.complete);
  y += treeHeight + Mm(5);

  const SymbolUnit unit = forests.complete.unit;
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
  const double totals = Mm(24);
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
  DrawParagraph(painter, QRectF(page.left(), y, page.width(), totals), summary, FontOf(11));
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

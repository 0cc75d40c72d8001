#include "picture/node_text.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <string_view>

#include "lesson/symbol_spelling.h"
#include "model/canonical_code.h"
#include "model/listing.h"
#include "model/symbol_text.h"

namespace {

// The context of this file's texts in the translations.
struct Text {
  Q_DECLARE_TR_FUNCTIONS(NodeText)
};

// A parent's kind tag, as the listing writes it.
QString KindTag(std::string_view tag) {
  return QString::fromLatin1(tag.data(), static_cast<qsizetype>(tag.size()));
}

QString Hex(int byte) { return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper(); }

// Whether the application's font has a glyph for the character; one it
// lacks is shown by its code, never as a box.
bool FontDraws(int codePoint) {
  return QFontMetrics(QGuiApplication::font()).inFontUcs4(static_cast<uint>(codePoint));
}

bool Visible(int value, SymbolUnit unit) {
  return ShowsAsCharacter(value, unit) && (value < 0x80 || FontDraws(value));
}

// Control characters by their ASCII abbreviations, 0x00..0x1F.
constexpr std::array<const char*, 32> kControlNames{
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

QString Quoted(int value) { return QString::fromStdString(QuotedCharacter(value)); }

QString CodeText(const std::string& code) {
  return code.empty() ? Text::tr("なし") : QString::fromStdString(code);
}

QString Share(Count count, Count total) {
  const double percent =
      total == 0 ? 0.0 : 100.0 * static_cast<double>(count) / static_cast<double>(total);
  return QString::number(percent, 'f', 2);
}

int LeavesBelow(const ForestSnapshot& snapshot, int index) {
  int leaves = 0;
  std::vector<int> pending{index};
  while (!pending.empty()) {
    const SnapshotNode& node = snapshot.nodes[static_cast<std::size_t>(pending.back())];
    pending.pop_back();
    if (node.IsLeaf()) {
      ++leaves;
    } else {
      pending.push_back(node.left);
      pending.push_back(node.right);
    }
  }
  return leaves;
}

}  // namespace

BoxLines BoxLinesOf(const SnapshotNode& node) {
  BoxLines lines;
  if (node.IsLeaf()) {
    lines.first = QString::fromStdString(SymbolTag(node.symbol));
    if (Visible(node.symbol, node.unit)) lines.first += QLatin1Char(' ') + Quoted(node.symbol);
  } else {
    lines.first = KindTag(node.parent < 0 ? kRootTag : kNodeTag);
  }
  lines.count = QString::number(static_cast<qulonglong>(node.count));
  return lines;
}

BoxLines PupilBoxLinesOf(const SnapshotNode& node) {
  BoxLines lines = BoxLinesOf(node);
  if (!node.IsLeaf()) return lines;
  if (Visible(node.symbol, node.unit)) {
    const auto character = static_cast<char32_t>(node.symbol);
    lines.first = QString::fromUcs4(&character, 1);
  } else if (ShowsAsCharacter(node.symbol, node.unit)) {
    // A character the font lacks, by its code rather than as a box.
    lines.first = QStringLiteral("U+%1").arg(node.symbol, 4, 16, QLatin1Char('0')).toUpper();
  } else {
    lines.first = QString::fromStdString(SpelledSymbol(node.symbol, node.unit));
  }
  return lines;
}

QStringList ParentKindTexts() { return {KindTag(kRootTag), KindTag(kNodeTag)}; }

QString CharacterDescription(int value, SymbolUnit unit) {
  if (value == 0x20) return Text::tr("空白");
  if (value < 0x20) return Text::tr("制御文字 ") + QLatin1String(kControlNames[value]);
  if (value == 0x7F) return Text::tr("制御文字 DEL");
  if (Visible(value, unit)) return Quoted(value);
  if (unit == SymbolUnit::kBytes) return Text::tr("ASCII 外");
  if (value < 0xA0) return Text::tr("制御文字");
  return Text::tr("表示しない文字");
}

std::vector<std::optional<std::string>> CanonicalCodesOf(const ForestSnapshot& snapshot) {
  std::vector<std::optional<std::string>> codes(snapshot.nodes.size());
  if (snapshot.roots.size() != 1) return codes;

  // Ties between equal lengths are broken by symbol value.
  std::vector<std::pair<int, int>> bySymbol;
  for (std::size_t i = 0; i < snapshot.nodes.size(); ++i) {
    const SnapshotNode& node = snapshot.nodes[i];
    if (node.IsLeaf()) bySymbol.emplace_back(node.symbol, static_cast<int>(i));
  }
  std::sort(bySymbol.begin(), bySymbol.end());
  std::vector<int> leaves;
  std::vector<int> lengths;
  for (const auto& [symbol, index] : bySymbol) {
    leaves.push_back(index);
    lengths.push_back(snapshot.nodes[static_cast<std::size_t>(index)].Depth());
  }
  // The paths of one tree are a complete prefix code, so their lengths always
  // have canonical codes.
  if (const auto canonical = CanonicalCodes(lengths)) {
    for (std::size_t k = 0; k < leaves.size(); ++k) {
      codes[static_cast<std::size_t>(leaves[k])] = (*canonical)[k];
    }
  }
  return codes;
}

QString InformationLine(const ForestSnapshot& snapshot, int index,
                        const std::optional<std::string>& canonical) {
  Count total = 0;
  for (const int root : snapshot.roots)
    total += snapshot.nodes[static_cast<std::size_t>(root)].count;
  const SnapshotNode& node = snapshot.nodes[static_cast<std::size_t>(index)];

  const QString count =
      Text::tr("カウント %1 (ファイルの %2 %)")
          .arg(QString::number(static_cast<qulonglong>(node.count)), Share(node.count, total));
  const QString code =
      Text::tr("コード %1 (%2 ビット)").arg(CodeText(node.path), QString::number(node.path.size()));
  if (node.IsLeaf()) {
    QString line =
        node.unit == SymbolUnit::kCharacters
            ? Text::tr("葉ノード: 文字 %1 (%2)、%3、%4、%5")
                  .arg(QString::fromStdString(SymbolTag(node.symbol)), QString::number(node.symbol),
                       CharacterDescription(node.symbol, node.unit), count, code)
            : Text::tr("葉ノード: バイト値 0x%1 (%2)、文字 %3、%4、%5")
                  .arg(Hex(node.symbol), QString::number(node.symbol),
                       CharacterDescription(node.symbol, node.unit), count, code);
    if (canonical) line += Text::tr("、正準コード %1").arg(CodeText(*canonical));
    return line;
  }
  const QString kind = node.parent < 0 ? Text::tr("根ノード [ROOT]") : Text::tr("親ノード [NODE]");
  return Text::tr("%1: %2、%3、下にある葉 %4 個")
      .arg(kind, count, code, QString::number(LeavesBelow(snapshot, index)));
}

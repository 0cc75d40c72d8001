/*
 * Turns the search text into either a byte value or a code, then scans a snapshot for the node it
 * names. The forms are tried in a fixed order: quoted character, code, then decimal or hexadecimal
 * number. FindNode tells the two kinds apart by the sign of the byte field alone.
 */
#include "picture/find_query.h"

#include <cstddef>

std::optional<FindQuery> ParseFindQuery(const QString& text) {
  const QString query = text.trimmed();
  if (query.isEmpty()) return std::nullopt;
  FindQuery found;
  if (query.size() == 3 && query.front() == QLatin1Char('\'') &&
      query.back() == QLatin1Char('\'')) {
    const char16_t c = query.at(1).unicode();
    if (c > 0xFF) return std::nullopt;
    found.byte = c;
    return found;
  }
  bool binary = true;
  for (const QChar c : query) binary = binary && (c == QLatin1Char('0') || c == QLatin1Char('1'));
  if (binary) {
    found.code = query.toStdString();
    return found;
  }
  bool ok = false;
  int value = -1;
  if (query.startsWith(QLatin1Char('#'))) {
    const QString digits = query.mid(1);
    // toInt() would also take a sign or spaces, so "#+65" is turned away here. A bare "#" passes
    // the loop but leaves ok false.
    for (const QChar c : digits) {
      if (!c.isDigit()) return std::nullopt;
    }
    value = digits.toInt(&ok, 10);
  } else {
    QString digits = query;
    if (digits.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) digits = digits.mid(2);
    if (digits.size() > 2) return std::nullopt;
    for (const QChar c : digits) {
      if (!c.isDigit() && !QStringLiteral("abcdefABCDEF").contains(c)) return std::nullopt;
    }
    value = digits.toInt(&ok, 16);
  }
  if (!ok || value < 0 || value > 255) return std::nullopt;
  found.byte = value;
  return found;
}

int FindNode(const ForestSnapshot& snapshot, const FindQuery& query) {
  int parent = -1;
  for (std::size_t i = 0; i < snapshot.nodes.size(); ++i) {
    const SnapshotNode& node = snapshot.nodes[i];
    if (query.byte >= 0) {
      if (node.IsLeaf() && node.byte == query.byte) return static_cast<int>(i);
    } else if (node.path == query.code) {
      if (node.IsLeaf()) return static_cast<int>(i);
      // Only remembered, since a leaf with the same path may follow: with a parent at 2 and a leaf
      // at 5, the answer is 5.
      if (parent < 0) parent = static_cast<int>(i);
    }
  }
  return parent;
}

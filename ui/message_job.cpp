#include "ui/message_job.h"

#include <QByteArray>
#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "model/byte_count_paths.h"
#include "model/utf8.h"

namespace {

// Where the piece that starts at `from` ends: kPieceUnits on, or the text's
// end, and never between the two halves of a surrogate pair, which encode
// to one character.
qsizetype PieceEnd(const QString& text, qsizetype from) {
  qsizetype end = std::min(text.size(), from + static_cast<qsizetype>(MessageJob::kPieceUnits));
  if (end < text.size() && text.at(end - 1).isHighSurrogate() && text.at(end).isLowSurrogate()) {
    ++end;
  }
  return end;
}

// The size of the UTF-8 that toUtf8() makes of text[from, end): each
// character's UTF-8 length, a surrogate pair one character, and a lone half
// what toUtf8() puts in its place (a '?' in this Qt, U+FFFD in others).
std::uint64_t Utf8Size(const QString& text, qsizetype from, qsizetype end) {
  static const auto loneHalf = static_cast<std::uint64_t>(QString(QChar(0xDC00)).toUtf8().size());
  std::uint64_t size = 0;
  for (qsizetype i = from; i < end; ++i) {
    const QChar unit = text[i];
    if (unit.isHighSurrogate() && i + 1 < end && text[i + 1].isLowSurrogate()) {
      size += Utf8LengthOfCodePoint(
          static_cast<std::int32_t>(QChar::surrogateToUcs4(unit, text[i + 1])));
      ++i;
    } else if (unit.isSurrogate()) {
      size += loneHalf;
    } else {
      size += Utf8LengthOfCodePoint(unit.unicode());
    }
  }
  return size;
}

}  // namespace

void MessageJob::Run() {
  std::uint64_t total = 0;
  for (qsizetype from = 0; from < text.size(); from = PieceEnd(text, from)) {
    if (progress.cancel.Raised()) return;
    total += Utf8Size(text, from, PieceEnd(text, from));
  }
  progress.total = total;
  bytes.reserve(total);

  const CountPath path = ChosenCountPath();
  // A QString's UTF-8 is always well formed (a lone surrogate half is
  // replaced), and a piece never ends inside a character.
  Utf8Counter counter;
  for (qsizetype from = 0; from < text.size();) {
    if (progress.cancel.Raised()) return;
    const qsizetype end = PieceEnd(text, from);
    const QByteArray piece = QStringView(text).mid(from, end - from).toUtf8();
    bytes.append(piece.constData(), static_cast<std::size_t>(piece.size()));
    CountBlockWith(path, reinterpret_cast<const unsigned char*>(piece.constData()),
                   static_cast<std::size_t>(piece.size()), counts);
    counter.Feed(std::string_view(piece.constData(), static_cast<std::size_t>(piece.size())));
    blocks.Feed(reinterpret_cast<const std::uint8_t*>(piece.constData()),
                static_cast<std::size_t>(piece.size()));
    progress.done += static_cast<std::uint64_t>(piece.size());
    from = end;
  }
  blocks.Finish();
  counter.Finish();
  characters = counter.Counts();
}

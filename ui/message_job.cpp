#include "ui/message_job.h"

#include <QByteArray>
#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "model/byte_count_paths.h"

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

// The UTF-8 size of text[from, end): one byte below U+0080, two below
// U+0800, two for each half of a surrogate pair (four for the character),
// three otherwise.
std::uint64_t Utf8Size(const QString& text, qsizetype from, qsizetype end) {
  std::uint64_t size = 0;
  const ushort* units = text.utf16();
  for (qsizetype i = from; i < end; ++i) {
    const ushort unit = units[i];
    const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
    size += 1 + (unit >= 0x80 ? 1 : 0) + (unit >= 0x800 && !surrogate ? 1 : 0);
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
  // A QString's UTF-8 is always well formed (a lone surrogate half becomes
  // U+FFFD), and a piece never ends inside a character.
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

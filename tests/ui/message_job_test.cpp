// The count of a typed text: the size said before the first piece is the
// size of the UTF-8 written, whatever the text holds.
#include "ui/message_job.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>

namespace {

TEST(MessageJobTest, TheSizeSaidFirstIsTheUtf8Written) {
  const QChar high(0xD83D);  // the first half of U+1F600
  const QChar low(0xDE00);
  const struct {
    const char* name;
    QString text;
  } cases[] = {
      {"empty", QString()},
      {"ASCII", QStringLiteral("abracadabra")},
      {"two and three bytes", QStringLiteral("é も 𝄞")},
      {"a pair", QString(high) + low},
      {"a lone first half", QString(high) + QStringLiteral("x")},
      {"a lone second half", QString(low)},
      {"halves the wrong way round", QString(low) + high},
      {"a pair split at a piece's end",
       QString(static_cast<qsizetype>(MessageJob::kPieceUnits - 1), QChar('a')) + high + low},
  };
  for (const auto& c : cases) {
    MessageJob job(c.text);
    job.Run();
    EXPECT_EQ(job.progress.total, job.bytes.size()) << c.name;
    EXPECT_EQ(job.progress.done, job.bytes.size()) << c.name;
    EXPECT_EQ(job.bytes, c.text.toStdString()) << c.name;
  }
}

}  // namespace

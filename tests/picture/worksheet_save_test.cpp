// The worksheet PDF is written whole or not at all: a save that fails keeps
// an older sheet of that name as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "file_size_limit.h"
#include "lesson/answer_key.h"
#include "model/census.h"
#include "model/forest.h"
#include "picture/worksheet_pdf.h"

namespace {

QByteArray ReadAll(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(WorksheetSaveTest, AFailedSaveLeavesTheOldSheetAndASaveReplacesIt) {
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  Forest forest;
  ByteCounts counts{};
  counts['A'] = 5;
  counts['B'] = 2;
  counts['C'] = 1;
  BuildLeaves(forest, counts);
  const WorksheetForests forests = WorksheetForestsOf(forest.CensusLeaves, forest.Symbols);
  const WorksheetSource source{QStringLiteral("abc.txt"), QString()};
  const QPageSize a4(QPageSize::A4);
  const QString sheet = folder.filePath(QStringLiteral("sheet.pdf"));
  const QByteArray old = QByteArrayLiteral("an older sheet\n");
  {
    QFile file(sheet);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(old), old.size());
  }

  // A name that is a folder.
  QString error;
  EXPECT_FALSE(WriteWorksheet(folder.path(), forests, source, a4, &error));
  EXPECT_TRUE(error.contains(folder.path())) << error.toStdString();
  // A write that fails half-way.
  error.clear();
  bool limited = false;
  bool saved = false;
  {
    FileSizeLimit limit(old.size());
    limited = limit.Active();
    saved = WriteWorksheet(sheet, forests, source, a4, &error);
  }
  ASSERT_TRUE(limited);
  EXPECT_FALSE(saved);
  EXPECT_TRUE(error.contains(sheet)) << error.toStdString();
  EXPECT_EQ(ReadAll(sheet), old);

  ASSERT_TRUE(WriteWorksheet(sheet, forests, source, a4, &error)) << error.toStdString();
  const QByteArray pdf = ReadAll(sheet);
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
  // The sheet and nothing else: no temporary file is left.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("sheet.pdf")});
}

}  // namespace

// 課題シート: a worksheet and its answer key as a two-page PDF, written with
// Qt's PDF writer, every text a text of the PDF.
//   page 1: the title, the source, the symbols and counts in the order the
//           tree view lists the leaves, the tie rule, room to draw the tree,
//           and a table to fill in (each symbol's code and code length, the
//           total bits);
//   page 2: the complete tree as the picture draws it, the code table with
//           codes, lengths and counts × lengths, the total bits, the
//           average code length and the entropy.
#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <optional>

#include "lesson/answer_key.h"

struct WorksheetSource {
  // What the sheet is about: a file's name ("word.txt"), "練習 1234", or
  // "メッセージ".
  QString name;
  // A typed message, shown on the sheet (shortened when long); empty for a
  // file or an exercise.
  QString message;
};

// The page size of the default printer, or for none the locale's (US
// Letter where the locale measures in inches, A4 elsewhere).
QPageSize DefaultWorksheetPageSize();

// The name the file dialog offers: "word-worksheet.pdf".
QString DefaultWorksheetFileName(const QString& sourceName);

// The PDF of the two pages for `forests` on pages of `pageSize`, portrait,
// with the PDF's title ("課題シート — NAME") and subject set; nothing when
// it could not be drawn.
std::optional<QByteArray> WorksheetPdf(const WorksheetForests& forests,
                                       const WorksheetSource& source, const QPageSize& pageSize);

// Writes that PDF to `fileName`, whole or not at all. Returns false, with
// the reason in `error`, when the file could not be written.
bool WriteWorksheet(const QString& fileName, const WorksheetForests& forests,
                    const WorksheetSource& source, const QPageSize& pageSize, QString* error);

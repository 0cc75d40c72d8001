// Runs huffview's command line as a process with no display, and reads the
// worksheets it writes back as text, as pdftotext and pdfinfo give them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct Finished {
  int exitCode = -1;
  QString out, err;
};

// Runs `program` to its end; huffview runs with no display of any kind, in
// Japanese, with settings of its own: `settings` (the text of its settings
// file, as an earlier run of the window left it), or none.
Finished Run(const QString& program, const QStringList& arguments, const QByteArray& settings = {});
Finished Huffview(const QStringList& arguments, const QByteArray& settings = {});

// The text of page `page` of the PDF, as pdftotext lays it out.
QString PageText(const QString& pdf, int page);
// pdfinfo's report of the PDF; with `meta`, its XMP metadata.
QString PdfInfo(const QString& pdf, bool meta = false);

// One line of a table as pdftotext lays it out: the cells apart by spaces.
QString RowPattern(const QStringList& cells);
bool HasRow(const QString& text, const QStringList& cells);

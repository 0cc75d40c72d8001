// Printing the picture: Qt's print preview, and the scene drawn fitted to
// the page, turned to landscape when the picture is wider than high.
#pragma once

#include <QString>

class QGraphicsScene;
class QPrinter;
class QWidget;

// What a printout says of itself, on the page above the picture and as the
// document's title: the source's name, the step ("ステップ 3 / 10" or
// "完成した木") and the date.
struct PrintCaption {
  QString source;
  QString step;
  QString date;
  // "NAME — STEP — DATE", leaving out what is empty.
  QString Text() const;
};

// Sets the page to landscape when the scene is wider than high (portrait
// otherwise), then draws the caption's line at the top and under it the
// whole scene, as large as fits with its proportions kept, centred. The
// document (a PDF's title) is named by the caption. Returns false when the
// printer could not be started (for example an unwritable output file).
bool PrintScene(QGraphicsScene& scene, QPrinter& printer, const PrintCaption& caption = {});

// Opens the print preview dialog on `parent` for the scene and prints from
// it when the user asks to.
void ShowPrintPreview(QWidget* parent, QGraphicsScene& scene, const PrintCaption& caption = {});

// Printing the picture: Qt's print preview, and the scene drawn fitted to
// the page, turned to landscape when the picture is wider than high.
#pragma once

class QGraphicsScene;
class QPrinter;
class QWidget;

// Sets the page to landscape when the scene is wider than high (portrait
// otherwise), then draws the whole scene on one page, as large as fits with
// its proportions kept, centred. Returns false when the printer could not
// be started (for example an unwritable output file).
bool PrintScene(QGraphicsScene& scene, QPrinter& printer);

// Opens the print preview dialog on `parent` for the scene and prints from
// it when the user asks to.
void ShowPrintPreview(QWidget* parent, QGraphicsScene& scene);

// Saving the picture: SVG and DOT as huffdump writes them, PNG at a scale,
// the names offered, printing to PDF and copying to the clipboard.
#include <sys/stat.h>

#include <QClipboard>
#include <QFile>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "file_size_limit.h"
#include "model/forest.h"
#include "picture/node_item.h"
#include "picture/node_style.h"
#include "picture/picture_export.h"
#include "picture_fixture.h"
#include "tests/support/pipe_reader.h"
#include "tests/tools/run_process.h"

namespace {

// Generate clicks in step mode before each test: the forest part-way, with a
// last merge to mark.
constexpr int kSteps = 40;

class ExportTest : public PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    ASSERT_TRUE(directory.isValid());
    Open(AllByteValues());
    Step(kSteps);
  }

  QString Path(const char* name) const { return directory.filePath(QString::fromUtf8(name)); }

  QTemporaryDir directory;
};

QByteArray ReadAll(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The saved SVG is huffdump's document for the same state and orientation,
// byte for byte, whatever is selected in the window; it loads.
TEST_F(ExportTest, SvgIsWhatHuffdumpWritesForTheSameStateAndOrientation) {
  const std::string input = directory.filePath(QStringLiteral("input.bin")).toStdString();
  std::ofstream(input, std::ios::binary) << AllByteValues();
  struct Case {
    Orientation orientation;
    const char* orient;
    bool complete;
  };
  for (const Case& c :
       {Case{Orientation::kDown, "down", false}, Case{Orientation::kRight, "right", false},
        Case{Orientation::kRight, "right", true}}) {
    if (c.complete) Complete();
    window->SetOrientation(c.orientation);
    window->SelectSlot(forest.UsedSlots - 1);
    const std::string name =
        std::string("forest-") + c.orient + (c.complete ? "-tree" : "") + ".svg";
    ASSERT_TRUE(window->SaveSvg(Path(name.c_str())));
    const ProcessResult dump =
        RunProcess(HUFFDUMP_PATH, {"--svg", "--orient=" + std::string(c.orient),
                                   "--steps=" + std::string(c.complete ? "1000" : "40"), input});
    ASSERT_EQ(dump.exitStatus, 0) << dump.err;
    const QByteArray saved = ReadAll(Path(name.c_str()));
    EXPECT_EQ(saved.toStdString(), dump.out) << name;
    QSvgRenderer svg(saved);
    EXPECT_TRUE(svg.isValid()) << name;
  }
  window->SetOrientation(Orientation::kDown);
}

TEST_F(ExportTest, PngAtTwiceTheScaleIsTwiceTheSize) {
  ASSERT_TRUE(window->SavePng(Path("one.png"), 1));
  ASSERT_TRUE(window->SavePng(Path("two.png"), 2));
  QImage one;
  QImage two;
  ASSERT_TRUE(one.load(Path("one.png")));
  ASSERT_TRUE(two.load(Path("two.png")));
  EXPECT_EQ(two.size(), one.size() * 2);
  // Drawn at that scale, not enlarged: the scaled image has detail of its
  // own, so it differs from the small one blown up.
  EXPECT_NE(two, one.scaled(two.size()));
}

// A printer draws the scene at many dots per inch: the labels must scale
// with the boxes, not grow with the device's resolution. Drawn on an image
// that claims 1200 dots per inch, the picture is the same as on one of 96.
TEST_F(ExportTest, DrawsTheSameOnADeviceOfAnyResolution) {
  const QImage screen = RenderScene(*window->Scene(), 2);
  QImage printer(screen.size(), screen.format());
  printer.setDotsPerMeterX(qRound(1200 / 0.0254));
  printer.setDotsPerMeterY(qRound(1200 / 0.0254));
  printer.fill(Qt::white);
  {
    QPainter painter(&printer);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    window->Scene()->render(&painter, QRectF(printer.rect()), window->Scene()->sceneRect());
  }
  EXPECT_EQ(printer.convertToFormat(screen.format()), screen);
}

TEST_F(ExportTest, NamesOfferedComeFromTheSourceAndTheStep) {
  struct Case {
    const char* source;
    bool complete;
    const char* svg;
  };
  for (const Case& c :
       {Case{"word.txt", false, "word-step40.svg"}, Case{"word.txt", true, "word-tree.svg"},
        Case{"archive.tar.gz", true, "archive.tar-tree.svg"},
        Case{".profile", true, ".profile-tree.svg"},
        Case{"メッセージ", true, "メッセージ-tree.svg"}, Case{"", true, "huffman-tree.svg"}}) {
    window->SetSourceName(QString::fromUtf8(c.source));
    if (c.complete && !CurrentStep(forest).done) Complete();
    EXPECT_EQ(window->DefaultFileName(QStringLiteral("svg")).toStdString(), c.svg) << c.source;
  }
}

// One page, landscape for the complete tree drawn down (wider than high),
// portrait for the same tree drawn to the right.
TEST_F(ExportTest, PrintsToAPdfFileOfOnePage) {
  Complete();
  for (const Orientation orientation : {Orientation::kDown, Orientation::kRight}) {
    window->SetOrientation(orientation);
    const QString file = Path(orientation == Orientation::kDown ? "down.pdf" : "right.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    ASSERT_TRUE(window->Print(printer));
    const QByteArray pdf = ReadAll(file);
    ASSERT_TRUE(pdf.startsWith("%PDF-")) << file.toStdString();
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page\\b(?!s)"));
    EXPECT_EQ(QString::fromLatin1(pdf).count(page), 1) << file.toStdString();
    EXPECT_EQ(printer.pageLayout().orientation(),
              orientation == Orientation::kDown ? QPageLayout::Landscape : QPageLayout::Portrait);
  }
  window->SetOrientation(Orientation::kDown);
}

TEST_F(ExportTest, CopyPutsAnImageAndTheSvgDocumentOnTheClipboard) {
  QGuiApplication::clipboard()->clear();
  window->Action(PictureAction::Copy)->trigger();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(data->hasImage());
  const QImage image = qvariant_cast<QImage>(data->imageData());
  EXPECT_EQ(image.size(), window->Scene()->sceneRect().size().toSize() * 2);
  EXPECT_EQ(data->data(QStringLiteral("image/svg+xml")), window->SvgDocument());
}

// The parent of the last merge is filled amber in the saved image, at the
// left end of its box where no text is drawn.
TEST_F(ExportTest, PngLoadsAtThePicturesSizeWithTheLastMergeMarked) {
  ASSERT_TRUE(window->SavePng(Path("forest.png")));
  QImage image;
  ASSERT_TRUE(image.load(Path("forest.png")));
  EXPECT_EQ(image.size(), window->Scene()->sceneRect().size().toSize());

  const NodeItem* newest = window->ItemOfSlot(forest.UsedSlots - 1);
  ASSERT_TRUE(newest->IsNewest());
  const QRectF box = newest->SceneBox();
  const QPoint inside(qRound(box.left() + box.height() / 2), qRound(box.center().y()));
  const QColor fill = NodeStyle::ColoursOf(false, true, true, false).fill;
  EXPECT_EQ(image.pixelColor(inside).name(), fill.name());
}

// The window's DOT against what the built huffdump prints for the same
// bytes after the same clicks.
TEST_F(ExportTest, DotIsWhatHuffdumpPrints) {
  ASSERT_TRUE(window->SaveDot(Path("forest.dot")));
  QFile file(Path("forest.dot"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray saved = file.readAll();

  QFile input(Path("input.bin"));
  ASSERT_TRUE(input.open(QIODevice::WriteOnly));
  const std::string bytes = AllByteValues();
  ASSERT_EQ(input.write(bytes.data(), static_cast<qint64>(bytes.size())),
            static_cast<qint64>(bytes.size()));
  input.close();
  const ProcessResult huffdump =
      RunProcess(HUFFDUMP_PATH, {"--dot", "--steps", std::to_string(kSteps),
                                 QFile::encodeName(input.fileName()).toStdString()});
  ASSERT_EQ(huffdump.exitStatus, 0) << huffdump.err;
  EXPECT_TRUE(saved.startsWith("digraph"));
  EXPECT_EQ(saved.toStdString(), huffdump.out);
}

// A named pipe (as a device) is written to, not replaced by a file.
TEST_F(ExportTest, SavingToANamedPipeWritesIntoItAndLeavesIt) {
  const QString pipePath = Path("pipe");
  const std::string pipeName = QFile::encodeName(pipePath).toStdString();
  ASSERT_EQ(mkfifo(pipeName.c_str(), 0600), 0) << std::strerror(errno);
  // Someone reads the pipe before the save opens it, as the save does not
  // wait for a reader.
  const int readEnd = OpenPipeToRead(pipeName);
  std::atomic<bool> saved{false};
  std::string written;
  std::thread reader([&] { written = ReadPipeUntil(readEnd, [&saved] { return saved.load(); }); });
  const bool ok = window->SaveDot(pipePath);
  saved = true;
  reader.join();
  EXPECT_TRUE(ok);
  ASSERT_TRUE(window->SaveDot(Path("forest.dot")));
  EXPECT_EQ(QByteArray::fromStdString(written), ReadAll(Path("forest.dot")));
  struct stat after {};
  ASSERT_EQ(lstat(pipeName.c_str(), &after), 0);
  EXPECT_TRUE(S_ISFIFO(after.st_mode)) << "the pipe was replaced";
}

// A pipe that nobody reads fails the save at once rather than freezing the
// window until someone does.
TEST_F(ExportTest, SavingToANamedPipeNobodyReadsFails) {
  const QString pipePath = Path("pipe");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipePath).constData(), 0600), 0) << std::strerror(errno);
  EXPECT_FALSE(window->SaveSvg(pipePath));
}

// A save that fails half-way keeps the file it would replace.
TEST_F(ExportTest, ASaveThatFailsHalfWayLeavesTheOldFile) {
  const QByteArray old = QByteArrayLiteral("the old file\n");
  using Save = std::function<bool(const QString&)>;
  struct Case {
    const char* name;
    Save save;
  };
  const Case cases[] = {
      {"old.svg", [this](const QString& name) { return window->SaveSvg(name); }},
      {"old.png", [this](const QString& name) { return window->SavePng(name, 1); }},
      {"old.dot", [this](const QString& name) { return window->SaveDot(name); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = Path(c.name);
    {
      QFile file(name);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      ASSERT_EQ(file.write(old), old.size());
    }
    bool limited = false;
    bool saved = false;
    {
      FileSizeLimit limit(old.size());
      limited = limit.Active();
      saved = c.save(name);
    }
    ASSERT_TRUE(limited);
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadAll(name), old);
  }
}

TEST_F(ExportTest, SavingWhereNoFileCanBeMadeFails) {
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(Path("missing/forest.pdf"));
  EXPECT_FALSE(window->Print(printer));
  const QString nowhere = Path("missing/forest");
  EXPECT_FALSE(window->SaveSvg(nowhere + ".svg"));
  EXPECT_FALSE(window->SavePng(nowhere + ".png"));
  EXPECT_FALSE(window->SaveDot(nowhere + ".dot"));
}

}  // namespace

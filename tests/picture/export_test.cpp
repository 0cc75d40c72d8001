// Saving the picture: SVG and PNG that load, and the DOT that huffdump writes.
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <string>

#include "model/model_state.h"
#include "picture/node_item.h"
#include "picture/node_style.h"
#include "picture_fixture.h"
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

TEST_F(ExportTest, SvgLoadsWithThePicturesGeometry) {
  ASSERT_TRUE(window->SaveSvg(Path("forest.svg")));
  QSvgRenderer svg(Path("forest.svg"));
  ASSERT_TRUE(svg.isValid());
  // The document writes its numbers with a few decimals only.
  const QRectF viewBox = svg.viewBoxF();
  const QSizeF picture = window->Scene()->sceneRect().size();
  EXPECT_EQ(viewBox.topLeft(), QPointF(0, 0));
  EXPECT_NEAR(viewBox.width(), picture.width(), 0.01);
  EXPECT_NEAR(viewBox.height(), picture.height(), 0.01);
}

// The parent of the last merge is filled amber in the saved image, at the
// left end of its box where no text is drawn.
TEST_F(ExportTest, PngLoadsAtThePicturesSizeWithTheLastMergeMarked) {
  ASSERT_TRUE(window->SavePng(Path("forest.png")));
  QImage image;
  ASSERT_TRUE(image.load(Path("forest.png")));
  EXPECT_EQ(image.size(), window->Scene()->sceneRect().size().toSize());

  const NodeItem* newest = window->ItemOfSlot(UsedSlots - 1);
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

TEST_F(ExportTest, SavingWhereNoFileCanBeMadeFails) {
  const QString nowhere = Path("missing/forest");
  EXPECT_FALSE(window->SaveSvg(nowhere + ".svg"));
  EXPECT_FALSE(window->SavePng(nowhere + ".png"));
  EXPECT_FALSE(window->SaveDot(nowhere + ".dot"));
}

}  // namespace

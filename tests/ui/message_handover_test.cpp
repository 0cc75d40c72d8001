// A message or a file handed to the window: text pasted or dropped becomes
// a message, a file pasted or dropped is opened as with Open, a drag takes
// its text only when dropped, and a handed file that cannot be opened is
// said in the window and on standard error.
#include <QApplication>
#include <QClipboard>
#include <QGraphicsView>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "message_fixture.h"

namespace {

TEST_F(MessageTest, PastedTextBecomesAMessageAndAPastedFileIsOpened) {
  const std::string file = WriteFile("pasted.bin", "abracadabra");
  Open(file);
  const std::string fileListing = Listing();
  PictureWindow* picture = OpenPicture();
  ASSERT_NE(picture, nullptr);
  const std::string other = WriteFile("other", "x");

  struct Target {
    const char* what;
    QWidget* window;
  };
  for (const Target& target :
       {Target{"main window", Form1->Window()}, Target{"picture", picture}}) {
    SCOPED_TRACE(target.what);
    target.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(target.window));

    Open(other);
    QGuiApplication::clipboard()->setText(QStringLiteral("abracadabra"));
    QTest::keyClick(target.window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Listing(), fileListing);
    EXPECT_EQ(picture->SourceName(), QStringLiteral("メッセージ"));

    Open(other);
    // A file copied in a file manager: its URL, and its path as text.
    auto* copied = new QMimeData;
    copied->setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
    copied->setText(QString::fromStdString(file));
    QGuiApplication::clipboard()->setMimeData(copied);
    QTest::keyClick(target.window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Listing(), fileListing);
    EXPECT_EQ(picture->SourceName(), QStringLiteral("pasted.bin"));
  }
}

TEST_F(MessageTest, DroppedTextBecomesAMessageAndADroppedFileIsOpened) {
  const std::string file = WriteFile("dropped.bin", "mississippi");
  Open(file);
  const std::string fileListing = Listing();
  PictureWindow* picture = OpenPicture();
  ASSERT_NE(picture, nullptr);

  struct Target {
    const char* what;
    QWidget* widget;
  };
  // A read-out field and the picture's view take drags themselves; a drop
  // onto them must still count.
  for (const Target& target :
       {Target{"main window", Form1->Window()}, Target{"read-out field", Find("Node_Chr_ED")},
        Target{"picture window", picture}, Target{"picture's view", picture->View()->viewport()}}) {
    SCOPED_TRACE(target.what);
    Open(WriteFile("other", "x"));
    QMimeData text;
    text.setText(QStringLiteral("mississippi"));
    Drop(target.widget, &text);
    WaitFor([&] { return Listing() == fileListing; });
    EXPECT_EQ(picture->SourceName(), QStringLiteral("メッセージ"));

    Open(WriteFile("other", "x"));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
    Drop(target.widget, &files);
    WaitFor([&] { return Listing() == fileListing; });
    EXPECT_EQ(picture->SourceName(), QStringLiteral("dropped.bin"));
  }

  // Something that is neither a file nor text is refused.
  QMimeData image;
  image.setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &image, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Form1->Window(), &enter);
  EXPECT_FALSE(enter.isAccepted());
}

// Counts how often its text is taken: a drag from another program hands its
// data over each time it is asked.
class CountingMimeData : public QMimeData {
 public:
  int TextTaken() const { return textTaken_; }

 protected:
  QVariant retrieveData(const QString& type, QMetaType preferred) const override {
    if (type.startsWith(QStringLiteral("text/plain"))) ++textTaken_;
    return QMimeData::retrieveData(type, preferred);
  }

 private:
  mutable int textTaken_ = 0;
};

TEST_F(MessageTest, ADragOfTextTakesTheTextOnlyWhenDropped) {
  CountingMimeData text;
  text.setText(QStringLiteral("mississippi"));
  QWidget* target = Form1->Window();
  const QPoint at = target->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  EXPECT_TRUE(enter.isAccepted());
  for (int move = 0; move < 5; ++move) {
    QDragMoveEvent drag(at + QPoint(move, move), Qt::CopyAction, &text, Qt::LeftButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drag);
    EXPECT_TRUE(drag.isAccepted());
  }
  EXPECT_EQ(text.TextTaken(), 0);
  QDropEvent drop(QPointF(at), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &drop);
  EXPECT_TRUE(drop.isAccepted());
  WaitFor([this] { return Listing() == "[6D]1\n[70]2\n[69]4\n[73]4\n"; });
  EXPECT_GT(text.TextTaken(), 0);
}

// ---------------------------------------------------------------------------
// A pasted or dropped file that cannot be opened: the window says so, with
// the name and the reason, and so does standard error.

class UnopenableHandedFile : public MessageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UnopenableHandedFile, IsSaidInTheWindowAndOnStandardError) {
  const bool dropped = GetParam();
  Open(WriteFile("previous.bin", "ABBCCC"));
  const std::string missing = MissingFile();
  const QUrl url = QUrl::fromLocalFile(QString::fromStdString(missing));
  MessageBoxRecorder recorder;
  ::testing::internal::CaptureStderr();
  if (dropped) {
    QMimeData files;
    files.setUrls({url});
    Drop(Form1->Window(), &files);
    WaitFor([&] { return !recorder.Boxes().empty(); });
  } else {
    auto* copied = new QMimeData;
    copied->setUrls({url});
    QGuiApplication::clipboard()->setMimeData(copied);
    Form1->Window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form1->Window()));
    QTest::keyClick(Form1->Window(), Qt::Key_V, Qt::ControlModifier);
  }
  const std::string errors = ::testing::internal::GetCapturedStderr();

  ASSERT_EQ(recorder.Boxes().size(), 1u);
  EXPECT_EQ(recorder.Boxes()[0].text.toStdString(),
            "ファイル「" + missing + "」を開けませんでした: " + std::strerror(ENOENT));
  EXPECT_NE(errors.find("huffview: " + missing + ": " + std::strerror(ENOENT) + "\n"),
            std::string::npos)
      << errors;
  EXPECT_TRUE(Form1->Window()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(MessageTest, UnopenableHandedFile, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return param.param ? "Dropped" : "Pasted";
                         });

}  // namespace

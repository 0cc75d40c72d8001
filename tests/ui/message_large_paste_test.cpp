// A large pasted text is counted off the window's thread, as a file is
// read: the window answers events meanwhile, and cancelling the count leaves
// everything as it was.
#include <QApplication>
#include <QClipboard>
#include <QProgressDialog>
#include <QTimer>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "message_fixture.h"
#include "ui/message_job.h"
#include "ui/symbol_unit_setting.h"

namespace {

// A text of exactly `utf8Size` bytes in UTF-8, of one- to four-byte
// characters, in which the halves of a four-byte character (a surrogate
// pair) lie on either side of every boundary between the count's pieces.
QString LargeText(std::size_t utf8Size) {
  static const char32_t kAlphabet[] = {U'a', U'e', U'z', U' ', U'\n', U'é', U'ß', U'ハ', U'木'};
  // A block of 4,096 units, ending in a surrogate pair: the pieces start at
  // multiples of the block's length, and the one unit put first moves the
  // pairs across those boundaries.
  constexpr qsizetype kBlockUnits = 4096;
  static_assert(MessageJob::kPieceUnits % kBlockUnits == 0);
  QString block;
  std::uint32_t state = 12345;
  while (block.size() < kBlockUnits - 2) {
    state = state * 1103515245u + 12345u;
    const char32_t c = kAlphabet[(state >> 16) % std::size(kAlphabet)];
    block += QString::fromUcs4(&c, 1);
  }
  const char32_t pair = U'😀';
  block += QString::fromUcs4(&pair, 1);
  const std::size_t blockBytes = static_cast<std::size_t>(block.toUtf8().size());
  QString text =
      QStringLiteral("x") + block.repeated(static_cast<qsizetype>((utf8Size - 1) / blockBytes));
  const std::size_t size = static_cast<std::size_t>(text.toUtf8().size());
  text += QString(static_cast<qsizetype>(utf8Size - size), QLatin1Char('y'));
  return text;
}

constexpr std::size_t kLargePaste = std::size_t{64} << 20;

TEST_F(MessageTest, APasted64MiBTextIsCountedWhileTheWindowAnswersEvents) {
  // Counted as bytes, to compare with a file of the same bytes.
  StoreSymbolUnit(SymbolUnit::kBytes);
  const QString text = LargeText(kLargePaste);
  QGuiApplication::clipboard()->setText(text);
  Form1->Window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Window()));
  // A timer's events, answered by the window's event loop; while the count
  // runs, the window's controls are disabled.
  int answeredDuringCount = 0;
  QTimer probe;
  probe.setInterval(5);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (!Form1->Window()->isEnabled()) ++answeredDuringCount;
  });
  probe.start();
  QTest::keyClick(Form1->Window(), Qt::Key_V, Qt::ControlModifier);
  probe.stop();
  EXPECT_GT(answeredDuringCount, 0) << "the window answered nothing during the count";
  EXPECT_TRUE(Form1->Window()->isEnabled());

  const std::string twin = WriteFile("twin", text.toUtf8());
  EXPECT_EQ(Listing(), HuffdumpListing(twin, 0));
  SetStepMode(false);
  ClickGenerate();
  EXPECT_EQ(Listing(), HuffdumpListing(twin, -1));
  StoreSymbolUnit(SymbolUnit::kCharacters);
}

TEST_F(MessageTest, CancellingTheCountOfAPasted64MiBTextLeavesEverythingAsBefore) {
  // Before the paste: a message given, then a file opened, one merge made,
  // a leaf selected, the picture open.
  EnterMessage(QStringLiteral("abracadabra"));
  Open(WriteFile("previous.bin", "ABBCCC"));
  const std::string opened = Listing();
  SetStepMode(true);
  ClickGenerate();
  Select(QStringLiteral("[43]3"));
  PictureWindow* picture = OpenPicture();
  ASSERT_NE(picture, nullptr);
  const std::string listing = Listing();
  const std::vector<std::string> readOuts = ReadOuts();
  ASSERT_NE(readOuts, (std::vector<std::string>{"", "", ""}));
  const bool generate = GenerateEnabled();
  const QString pictureSource = picture->SourceName();

  QGuiApplication::clipboard()->setText(LargeText(kLargePaste));
  Form1->Window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Window()));
  // Cancel is pressed as soon as the count runs (the window's controls are
  // then disabled), in the progress dialog that is up from the count's start
  // and shown after half a second: pressed whether shown yet or not, so that
  // the press comes during the count however quick the machine is.
  bool pressed = false;
  QTimer presser;
  presser.setInterval(2);
  QObject::connect(&presser, &QTimer::timeout, [&] {
    if (pressed || Form1->Window()->isEnabled()) return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QProgressDialog*>(window);
      auto* cancel = dialog != nullptr ? dialog->findChild<QPushButton*>() : nullptr;
      if (cancel == nullptr) continue;
      EXPECT_EQ(cancel->text(), QStringLiteral("キャンセル"));
      cancel->click();
      pressed = true;
    }
  });
  presser.start();
  QTest::keyClick(Form1->Window(), Qt::Key_V, Qt::ControlModifier);
  presser.stop();
  ASSERT_TRUE(pressed) << "no progress dialog during the count";

  EXPECT_TRUE(Form1->Window()->isEnabled());
  EXPECT_EQ(Listing(), listing);
  EXPECT_EQ(ReadOuts(), readOuts);
  EXPECT_EQ(GenerateEnabled(), generate);
  EXPECT_EQ(picture->SourceName(), pictureSource);
  // The history is the file's still: the merge can be undone.
  QTest::keyClick(Form1->Window(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Listing(), opened);
  // The dialog offers the message given before, not the text pasted.
  EXPECT_EQ(EnterMessage([this] { TreeAction("メッセージを入力…")->trigger(); },
                         QStringLiteral("abc"), false),
            QStringLiteral("abracadabra"));
}

}  // namespace

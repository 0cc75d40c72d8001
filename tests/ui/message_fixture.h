// The fixture of the tests of a message of one's own: the メッセージを入力
// dialog answered with a text in a unit, the picture window opened from the
// tree view's menu, and drops delivered as the window system delivers them.
#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "command_fixture.h"
#include "modal_answerer.h"
#include "model/symbol_unit.h"
#include "picture/picture_window.h"

class MessageTest : public CommandTest {
 protected:
  QAction* TreeAction(const char* caption) const {
    for (QAction* action : Tree()->actions()) {
      if (action->text() == QString::fromUtf8(caption)) return action;
    }
    ADD_FAILURE() << caption;
    return nullptr;
  }

  // Types `text` into the dialog that `trigger` opens and chooses 作成 (or
  // キャンセル). Returns the text the dialog held when it opened.
  // Answers the dialog with `text` counted in `unit`; most tests count
  // bytes, to compare with a file of the same bytes.
  QString EnterMessage(const std::function<void()>& trigger, const QString& text,
                       bool create = true, SymbolUnit unit = SymbolUnit::kBytes) {
    QString offered;
    ModalAnswerer answerer([&](QWidget* modal) {
      auto* dialog = qobject_cast<QDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), QStringLiteral("メッセージを入力"));
      auto* field = dialog->findChild<QPlainTextEdit*>();
      ASSERT_NE(field, nullptr);
      EXPECT_EQ(field->accessibleName(), QStringLiteral("メッセージ"));
      offered = field->toPlainText();
      field->setPlainText(text);
      offeredUnit = dialog->findChild<QRadioButton*>("unitBytes")->isChecked()
                        ? SymbolUnit::kBytes
                        : SymbolUnit::kCharacters;
      auto* choice = dialog->findChild<QRadioButton*>(
          unit == SymbolUnit::kBytes ? "unitBytes" : "unitCharacters");
      ASSERT_NE(choice, nullptr);
      choice->setChecked(true);
      auto* button = dialog->findChild<QPushButton*>(create ? "create" : "cancel");
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->text(), create ? QStringLiteral("作成") : QStringLiteral("キャンセル"));
      if (create) {
        EXPECT_TRUE(button->isDefault());
      }
      QTest::mouseClick(button, Qt::LeftButton);
    });
    trigger();
    EXPECT_EQ(answerer.Answered(), 1);
    return offered;
  }

  void EnterMessage(const QString& text, SymbolUnit unit = SymbolUnit::kBytes) {
    EnterMessage([this] { TreeAction("メッセージを入力…")->trigger(); }, text, true, unit);
  }

  // The unit the dialog offered when it was last answered.
  SymbolUnit offeredUnit = SymbolUnit::kCharacters;

  PictureWindow* OpenPicture() {
    TreeAction("木の図を表示")->trigger();
    EXPECT_NE(Form1->Picture, nullptr);
    return Form1->Picture;
  }

  // Waits for a drop's work, which runs once the event loop is back.
  static void WaitFor(const std::function<bool()>& done) {
    EXPECT_TRUE(QTest::qWaitFor(done, 5000));
  }

  // A drag entering `target` and dropping `data` there, as the window
  // system delivers them.
  static void Drop(QWidget* target, QMimeData* data) {
    const QPointF at = QPointF(target->rect().center());
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
  }
};

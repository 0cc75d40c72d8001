// Every button of the picture window has a name a screen reader can say:
// the tool bars' own buttons and the find field's clear button included.
#include <QAbstractButton>
#include <QAccessible>
#include <QTest>

#include "picture/picture_window.h"
#include "picture_fixture.h"

namespace {

TEST(ButtonNamesTest, EveryButtonOfThePictureWindowHasAnAccessibleName) {
  PictureWindow window;
  window.resize(1000, 700);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>();
  ASSERT_FALSE(buttons.isEmpty());
  for (QAbstractButton* button : buttons) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty())
        << button->metaObject()->className() << " " << button->objectName().toStdString() << " in "
        << button->parentWidget()->metaObject()->className() << " "
        << button->parentWidget()->objectName().toStdString();
  }
}

}  // namespace

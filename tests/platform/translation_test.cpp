// Qt's own texts, in its standard dialogs and buttons, are Japanese like
// every text of the program, whatever the user's locale; the texts the
// program gives its controls are its own.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest/QTest>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(QtTranslation, MessageBoxButtonsAreJapanese) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("題"), QStringLiteral("本文"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  const std::vector<std::pair<QMessageBox::StandardButton, std::string>> expected{
      {QMessageBox::Yes, "はい(&Y)"},
      {QMessageBox::No, "いいえ(&N)"},
      {QMessageBox::Cancel, "キャンセル"}};
  for (const auto& [button, text] : expected) {
    ASSERT_NE(box.button(button), nullptr);
    EXPECT_EQ(box.button(button)->text().toStdString(), text);
  }
}

TEST(QtTranslation, FileDialogIsJapaneseAndKeepsTheTitleItIsGiven) {
  QFileDialog dialog(nullptr, QStringLiteral("ファイルを開く"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "ファイルを開く");
  auto* name = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text().toStdString(), "ファイル名(&N):");
  auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  ASSERT_NE(buttons, nullptr);
  EXPECT_EQ(buttons->button(QDialogButtonBox::Open)->text().toStdString(), "開く(&O)");
}

}  // namespace

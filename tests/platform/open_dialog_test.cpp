// The file-open dialog: the test seam, and one run of the real Qt dialog.
#include "platform/open_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "modal_answerer.h"

namespace {

TEST(OpenDialogTest, PresetAnswersAreUsedOnceEach) {
  TOpenDialog dialog(nullptr);
  dialog.FileName = "before";

  TOpenDialog::SetNextCancel();
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.FileName, AnsiString("before")) << "a cancel keeps the old name";

  TOpenDialog::SetNextFileName("/no/such/file");
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName, AnsiString("/no/such/file"));
}

TEST(OpenDialogTest, RealDialogAcceptsANewNameAndOffersItNextTime) {
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString chosen = folder.filePath(QStringLiteral("未作成.bin"));

  TOpenDialog dialog(nullptr);
  dialog.Title = "ファイルを開く";
  dialog.Filter = "すべてのファイル(*.*)|*.*";

  QString shownTitle, shownFilter, startingName;
  bool accept = true;
  ModalAnswerer answerer([&](QWidget* modal) {
    auto* fileDialog = qobject_cast<QFileDialog*>(modal);
    if (fileDialog == nullptr) {
      modal->close();
      return;
    }
    shownTitle = fileDialog->windowTitle();
    shownFilter = fileDialog->findChild<QComboBox*>("fileTypeCombo")->currentText();
    auto* nameEdit = fileDialog->findChild<QLineEdit*>("fileNameEdit");
    startingName = nameEdit->text();
    if (accept) {
      // The name need not exist: an open dialog in "any file" mode takes it.
      nameEdit->setText(chosen);
      QTest::keyClick(nameEdit, Qt::Key_Return);
    } else {
      QTest::keyClick(fileDialog, Qt::Key_Escape);
    }
  });

  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(QString::fromUtf8(dialog.FileName.c_str()), chosen);
  EXPECT_EQ(shownTitle, "ファイルを開く");
  EXPECT_EQ(shownFilter, "すべてのファイル(*.*)");

  accept = false;
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(startingName, "未作成.bin") << "the last name is offered again";
  EXPECT_EQ(QString::fromUtf8(dialog.FileName.c_str()), chosen);
  EXPECT_EQ(answerer.Answered(), 2);
}

}  // namespace

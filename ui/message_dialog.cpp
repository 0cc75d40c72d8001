#include "ui/message_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// The context of this file's texts in the translations.
struct Text {
  Q_DECLARE_TR_FUNCTIONS(MessageDialog)
};

}  // namespace

bool AskForMessage(QWidget* parent, QString& text, SymbolUnit& unit) {
  QDialog dialog(parent);
  dialog.setWindowTitle(Text::tr("メッセージを入力"));
  dialog.resize(520, 320);

  auto* field = new QPlainTextEdit(&dialog);
  field->setObjectName(QStringLiteral("message"));
  field->setAccessibleName(Text::tr("メッセージ"));
  field->setPlainText(text);
  field->selectAll();
  // Tab moves on to the buttons instead of being typed into the message.
  field->setTabChangesFocus(true);
  auto* label = new QLabel(Text::tr("木を作る文章を入力してください:"), &dialog);
  label->setBuddy(field);

  // Characters: one leaf per character; bytes: one per byte of its UTF-8.
  auto* units = new QGroupBox(Text::tr("記号の単位"), &dialog);
  auto* bytes = new QRadioButton(Text::tr("バイト"), units);
  bytes->setObjectName(QStringLiteral("unitBytes"));
  auto* characters = new QRadioButton(Text::tr("文字 (UTF-8)"), units);
  characters->setObjectName(QStringLiteral("unitCharacters"));
  (unit == SymbolUnit::kBytes ? bytes : characters)->setChecked(true);
  auto* unitLayout = new QHBoxLayout(units);
  unitLayout->addWidget(characters);
  unitLayout->addWidget(bytes);
  unitLayout->addStretch(1);

  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* create = buttons->addButton(Text::tr("作成"), QDialogButtonBox::AcceptRole);
  create->setObjectName(QStringLiteral("create"));
  create->setDefault(true);
  create->setToolTip(Text::tr("作成 (Ctrl+Return)"));
  QPushButton* cancel = buttons->addButton(Text::tr("キャンセル"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("cancel"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Return types a new line in the field; Ctrl+Return creates.
  for (const QKeySequence& keys :
       {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
    auto* shortcut = new QShortcut(keys, &dialog);
    QObject::connect(shortcut, &QShortcut::activated, &dialog, &QDialog::accept);
  }

  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(label);
  layout->addWidget(field, 1);
  layout->addWidget(units);
  layout->addWidget(buttons);
  field->setFocus();

  if (dialog.exec() != QDialog::Accepted) return false;
  text = field->toPlainText();
  unit = bytes->isChecked() ? SymbolUnit::kBytes : SymbolUnit::kCharacters;
  return true;
}

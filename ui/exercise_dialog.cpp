#include "ui/exercise_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(ExerciseDialog)
};

}  // namespace

bool AskForExercise(QWidget* parent, ExerciseSettings& settings) {
  QDialog dialog(parent);
  dialog.setWindowTitle(Text::tr("練習問題を作る"));

  auto* symbols = new QSpinBox(&dialog);
  symbols->setObjectName(QStringLiteral("exerciseSymbols"));
  symbols->setRange(kMinExerciseSymbols, kMaxExerciseSymbols);
  symbols->setValue(settings.symbols);
  symbols->setAccessibleName(Text::tr("記号の数"));
  auto* seed = new QSpinBox(&dialog);
  seed->setObjectName(QStringLiteral("exerciseSeed"));
  seed->setRange(0, static_cast<int>(kMaxExerciseSeed));
  seed->setValue(static_cast<int>(settings.seed));
  seed->setAccessibleName(Text::tr("問題の番号"));
  seed->setToolTip(Text::tr("同じ番号と設定からは、いつも同じ問題ができます。"));

  auto* counts = new QGroupBox(Text::tr("回数"), &dialog);
  auto* different = new QRadioButton(Text::tr("すべて異なる"), counts);
  different->setObjectName(QStringLiteral("countsDifferent"));
  auto* ties = new QRadioButton(Text::tr("同じ回数あり"), counts);
  ties->setObjectName(QStringLiteral("countsTies"));
  (settings.counts == ExerciseCounts::kAllDifferent ? different : ties)->setChecked(true);
  auto* countLayout = new QHBoxLayout(counts);
  countLayout->addWidget(different);
  countLayout->addWidget(ties);
  countLayout->addStretch(1);

  // What is offered beside the tree: the tasks come from the same seed.
  auto* practice = new QGroupBox(Text::tr("木のほかに"), &dialog);
  auto* treeOnly = new QRadioButton(Text::tr("木だけ"), practice);
  treeOnly->setObjectName(QStringLiteral("practiceNone"));
  auto* encoding = new QRadioButton(Text::tr("符号化の練習"), practice);
  encoding->setObjectName(QStringLiteral("practiceEncoding"));
  encoding->setToolTip(Text::tr("単語が出ます。木を見て、そのビットを入力します。"));
  auto* decoding = new QRadioButton(Text::tr("復号の練習"), practice);
  decoding->setObjectName(QStringLiteral("practiceDecoding"));
  decoding->setToolTip(Text::tr("ビット列が出ます。木でたどって、その文字を入力します。"));
  switch (settings.practice) {
    case ExercisePractice::kNone:
      treeOnly->setChecked(true);
      break;
    case ExercisePractice::kEncoding:
      encoding->setChecked(true);
      break;
    case ExercisePractice::kDecoding:
      decoding->setChecked(true);
      break;
  }
  auto* practiceLayout = new QHBoxLayout(practice);
  practiceLayout->addWidget(treeOnly);
  practiceLayout->addWidget(encoding);
  practiceLayout->addWidget(decoding);
  practiceLayout->addStretch(1);

  auto* form = new QFormLayout;
  form->addRow(Text::tr("記号の数 (A, B, C, …):"), symbols);
  form->addRow(Text::tr("問題の番号:"), seed);

  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* create = buttons->addButton(Text::tr("作成"), QDialogButtonBox::AcceptRole);
  create->setObjectName(QStringLiteral("create"));
  create->setDefault(true);
  QPushButton* cancel = buttons->addButton(Text::tr("キャンセル"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("cancel"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  layout->addWidget(counts);
  layout->addWidget(practice);
  layout->addWidget(buttons);
  seed->setFocus();
  seed->selectAll();

  if (dialog.exec() != QDialog::Accepted) return false;
  settings.symbols = symbols->value();
  settings.seed = static_cast<std::uint32_t>(seed->value());
  settings.counts =
      different->isChecked() ? ExerciseCounts::kAllDifferent : ExerciseCounts::kWithTies;
  settings.practice = encoding->isChecked()   ? ExercisePractice::kEncoding
                      : decoding->isChecked() ? ExercisePractice::kDecoding
                                              : ExercisePractice::kNone;
  return true;
}

/*
 * Runs a modal dialog that checks a pupil's answer against a forest. A click on the check button
 * passes the typed text through ReportOf, which parses it, compares it with the forest and returns
 * either one sentence of complaint or the report's lines. The result replaces the whole report
 * field, and the dialog stays open for another try.
 */
#include "ui/answer_check_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>
#include <variant>
#include <vector>

#include "lesson/answer_check.h"
#include "lesson/answer_check_wording.h"
#include "picture/qt_translation.h"

namespace {

// The context of this file's texts in the translations.
struct Text {
  Q_DECLARE_TR_FUNCTIONS(AnswerCheckDialog)
};

// The report of `answer` against `forest`, one sentence per line.
QString ReportOf(const Forest& forest, const QString& answer) {
  // Tested before the answer is read: without counts even a well-formed answer has nothing to be
  // checked against.
  if (forest.CensusLeaves.empty()) {
    return Text::tr("回数がありません。先にファイルを開くか、メッセージを入力してください。");
  }
  const auto read = ReadAnswer(answer.toStdString());
  if (const auto* error = std::get_if<AnswerError>(&read)) {
    return QString::fromStdString(AnswerErrorText(*error, QtTranslation));
  }
  // The error case has returned above, so the variant holds the entries here and std::get does not
  // throw.
  const AnswerReport report = CheckAnswer(forest, std::get<std::vector<AnswerEntry>>(read));
  QStringList lines;
  for (const std::string& line : AnswerReportLines(report, QtTranslation)) {
    lines << QString::fromStdString(line);
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

void ShowAnswerCheck(QWidget* parent, const Forest& forest) {
  // The dialog lives on the stack and owns the widgets made below through their parent, so they go
  // when it does.
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("answerCheck"));
  dialog.setWindowTitle(Text::tr("答え合わせ"));
  dialog.resize(560, 480);

  auto* answer = new QPlainTextEdit(&dialog);
  answer->setObjectName(QStringLiteral("answer"));
  answer->setAccessibleName(Text::tr("答え"));
  // Tab moves on to the buttons instead of being typed into the answer.
  answer->setTabChangesFocus(true);
  auto* answerLabel = new QLabel(
      Text::tr(
          "答えを入力するか貼り付けてください（1 行に「記号 符号」、例「a 0」、または木の一覧）:"),
      &dialog);
  answerLabel->setWordWrap(true);
  answerLabel->setBuddy(answer);

  auto* report = new QPlainTextEdit(&dialog);
  report->setObjectName(QStringLiteral("report"));
  report->setAccessibleName(Text::tr("結果"));
  report->setReadOnly(true);
  report->setTabChangesFocus(true);
  auto* reportLabel = new QLabel(Text::tr("結果:"), &dialog);
  reportLabel->setBuddy(report);

  auto* buttons = new QDialogButtonBox(&dialog);
  // An action button does not close the dialog by itself, hence its own connection below; the
  // close button's reject role arrives as `rejected`.
  QPushButton* check = buttons->addButton(Text::tr("確認"), QDialogButtonBox::ActionRole);
  check->setObjectName(QStringLiteral("check"));
  QPushButton* close = buttons->addButton(Text::tr("閉じる"), QDialogButtonBox::RejectRole);
  close->setObjectName(QStringLiteral("close"));
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Holding `forest` by reference works because exec() returns only once the dialog is closed,
  // within the caller's reference.
  QObject::connect(check, &QPushButton::clicked, &dialog, [&forest, answer, report] {
    report->setPlainText(ReportOf(forest, answer->toPlainText()));
  });

  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(answerLabel);
  layout->addWidget(answer, 1);
  layout->addWidget(reportLabel);
  layout->addWidget(report, 1);
  layout->addWidget(buttons);
  answer->setFocus();
  dialog.exec();
}

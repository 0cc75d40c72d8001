#include "picture/picture_actions.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <QWidget>

namespace {

struct ActionText {
  const char* text;
  QList<QKeySequence> shortcuts;
};

QList<ActionText> Texts() {
  return {
      {QT_TRANSLATE_NOOP("PictureWindow", "最初のステップ"),
       {QKeySequence(QStringLiteral("Ctrl+Home"))}},
      {QT_TRANSLATE_NOOP("PictureWindow", "1つ戻る"), {QKeySequence(QStringLiteral("Alt+Left"))}},
      {QT_TRANSLATE_NOOP("PictureWindow", "1つ進む"), {QKeySequence(QStringLiteral("Alt+Right"))}},
      {QT_TRANSLATE_NOOP("PictureWindow", "完成した木"),
       {QKeySequence(QStringLiteral("Ctrl+End"))}},
      {QT_TRANSLATE_NOOP("PictureWindow", "拡大"),
       {QKeySequence(QKeySequence::ZoomIn), QKeySequence(QStringLiteral("Ctrl+=")),
        QKeySequence(QStringLiteral("+")), QKeySequence(QStringLiteral("="))}},
      {QT_TRANSLATE_NOOP("PictureWindow", "縮小"),
       {QKeySequence(QKeySequence::ZoomOut), QKeySequence(QStringLiteral("-"))}},
      {QT_TRANSLATE_NOOP("PictureWindow", "全体を表示"), {QKeySequence(QStringLiteral("Ctrl+0"))}},
      {QT_TRANSLATE_NOOP("PictureWindow", "幅に合わせる"),
       {QKeySequence(QStringLiteral("Ctrl+9"))}},
      {QT_TRANSLATE_NOOP("PictureWindow", "横向き"), {}},
      {QT_TRANSLATE_NOOP("PictureWindow", "検索"), {QKeySequence(QKeySequence::Find)}},
      {QT_TRANSLATE_NOOP("PictureWindow", "SVG で保存…"), {QKeySequence(QStringLiteral("Ctrl+S"))}},
      {QT_TRANSLATE_NOOP("PictureWindow", "PNG で保存…"), {}},
      {QT_TRANSLATE_NOOP("PictureWindow", "DOT で保存…"), {}},
      {QT_TRANSLATE_NOOP("PictureWindow", "印刷…"), {QKeySequence(QKeySequence::Print)}},
      {QT_TRANSLATE_NOOP("PictureWindow", "コピー"), {QKeySequence(QKeySequence::Copy)}},
      {QT_TRANSLATE_NOOP("PictureWindow", "再生"), {QKeySequence(Qt::Key_Space)}},
      {QT_TRANSLATE_NOOP("PictureWindow", "アニメーション"), {}},
      // The main window's Ctrl+T reaches this window as well; a second
      // action with it would make the key ambiguous.
      {QT_TRANSLATE_NOOP("PictureWindow", "メッセージを入力…"), {}},
      {QT_TRANSLATE_NOOP("PictureWindow", "符号化と復号を表示"), {}},
      {QT_TRANSLATE_NOOP("PictureWindow", "次の併合を予想"), {}},
      {QT_TRANSLATE_NOOP("PictureWindow", "確定"),
       {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}},
      {QT_TRANSLATE_NOOP("PictureWindow", "答えを見る"), {}},
      {QT_TRANSLATE_NOOP("PictureWindow", "統計を表示"), {}},
  };
}

}  // namespace

PictureActions MakePictureActions(QWidget* owner) {
  PictureActions actions{};
  const QList<ActionText> texts = Texts();
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const ActionText& entry = texts[static_cast<qsizetype>(i)];
    auto* action = new QAction(QCoreApplication::translate("PictureWindow", entry.text), owner);
    action->setShortcuts(entry.shortcuts);
    QString tip = action->text();
    if (!entry.shortcuts.isEmpty()) {
      tip +=
          QStringLiteral(" (%1)").arg(entry.shortcuts.first().toString(QKeySequence::NativeText));
    }
    action->setToolTip(tip);
    owner->addAction(action);
    actions[i] = action;
  }
  // Ctrl+C inside the search field still copies its text: a focused line
  // edit takes the standard editing keys before window shortcuts.
  actions[static_cast<std::size_t>(PictureAction::Landscape)]->setCheckable(true);
  actions[static_cast<std::size_t>(PictureAction::Predict)]->setCheckable(true);
  return actions;
}

#include "picture/picture_actions.h"

#include <QAction>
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
      {"最初のステップ", {QKeySequence(QStringLiteral("Ctrl+Home"))}},
      {"1つ戻る", {QKeySequence(QStringLiteral("Alt+Left"))}},
      {"1つ進む", {QKeySequence(QStringLiteral("Alt+Right"))}},
      {"完成した木", {QKeySequence(QStringLiteral("Ctrl+End"))}},
      {"拡大",
       {QKeySequence(QKeySequence::ZoomIn), QKeySequence(QStringLiteral("Ctrl+=")),
        QKeySequence(QStringLiteral("+")), QKeySequence(QStringLiteral("="))}},
      {"縮小", {QKeySequence(QKeySequence::ZoomOut), QKeySequence(QStringLiteral("-"))}},
      {"全体を表示", {QKeySequence(QStringLiteral("Ctrl+0"))}},
      {"幅に合わせる", {QKeySequence(QStringLiteral("Ctrl+9"))}},
      {"横向き", {}},
      {"検索", {QKeySequence(QKeySequence::Find)}},
      {"SVG で保存…", {QKeySequence(QStringLiteral("Ctrl+S"))}},
      {"PNG で保存…", {}},
      {"DOT で保存…", {}},
      {"印刷…", {QKeySequence(QKeySequence::Print)}},
      {"コピー", {QKeySequence(QKeySequence::Copy)}},
      {"再生", {QKeySequence(Qt::Key_Space)}},
      {"アニメーション", {}},
      // The main window's Ctrl+T reaches this window as well; a second
      // action with it would make the key ambiguous.
      {"メッセージを入力…", {}},
      {"符号化と復号を表示", {}},
      {"統計を表示", {}},
  };
}

}  // namespace

PictureActions MakePictureActions(QWidget* owner) {
  PictureActions actions{};
  const QList<ActionText> texts = Texts();
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const ActionText& entry = texts[static_cast<qsizetype>(i)];
    auto* action = new QAction(QString::fromUtf8(entry.text), owner);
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
  return actions;
}

// The context menu's 同じ回数の扱い submenu: by which rule the main window's
// tree breaks ties between equal counts, remembered for the next start.
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include "ui/main_form.h"
#include "ui/tie_rule_setting.h"

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(Form)
};

// What the menu calls a rule; the rule's own name follows in brackets, as
// 比較 and huffdump's --tie name it.
const char* MenuTextOf(TieRule rule) {
  switch (rule) {
    case TieRule::kLeavesFirst:
      return QT_TRANSLATE_NOOP("Form", "葉を先に (leaves-first)");
    case TieRule::kParentsFirst:
      return QT_TRANSLATE_NOOP("Form", "親を先に (parents-first)");
    case TieRule::kSort:
      break;
  }
  return QT_TRANSLATE_NOOP("Form", "ソートの順 (sort、既定)");
}

}  // namespace

void TForm1::AddTieRuleMenu() {
  Document.SetTieRule(StoredTieRule());
  auto* menu = new QMenu(Text::tr("同じ回数の扱い"), Window());
  menu->menuAction()->setObjectName(QStringLiteral("tieRule"));
  auto* group = new QActionGroup(menu);
  group->setExclusive(true);
  for (const TieRuleRow& row : TieRuleRows()) {
    const TieRule rule = row.rule;
    QAction* action = menu->addAction(Text::tr(MenuTextOf(rule)));
    action->setObjectName(QStringLiteral("tieRule:") + QString::fromLatin1(row.name));
    action->setCheckable(true);
    action->setChecked(rule == Document.tieRule());
    group->addAction(action);
    QObject::connect(action, &QAction::triggered, Window(), [this, rule] {
      StoreTieRule(rule);
      Document.SetTieRule(rule);
    });
  }
  Huff_TV->Widget()->addAction(menu->menuAction());
}

void TForm1::UseTieRule(TieRule rule) {
  for (const TieRuleRow& row : TieRuleRows()) {
    if (row.rule != rule) continue;
    auto* action =
        Window()->findChild<QAction*>(QStringLiteral("tieRule:") + QString::fromLatin1(row.name));
    if (action != nullptr) action->setChecked(true);
  }
  Document.SetTieRule(rule);
}

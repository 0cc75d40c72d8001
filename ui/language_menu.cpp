// What the form sets up once its controls exist: the context menu's choices
// of tie rule (tie_rule_menu.cpp) and of language, remembered for the next
// start, and the views of the document in the main window itself.
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>

#include "platform/language.h"
#include "ui/main_form.h"

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(Form)
};

}  // namespace

void TForm1::Loaded() {
  AddTieRuleMenu();
  AddLanguageMenu();
  SubscribeMainViews();
}

void TForm1::AddLanguageMenu() {
  auto* menu = new QMenu(Text::tr("言語"), Window());
  menu->menuAction()->setObjectName(QStringLiteral("language"));
  auto* group = new QActionGroup(menu);
  group->setExclusive(true);
  const QString chosen = RememberedLanguage().value_or(CurrentLanguage());
  // Every language the program has, each by its own name, so that whoever
  // reads only one of them finds it.
  for (const QString& language : BuiltInLanguages()) {
    const QString name = OwnNameOfLanguage(language);
    QAction* action = menu->addAction(name);
    action->setObjectName(QStringLiteral("language") + EnglishNameOfLanguage(language));
    action->setCheckable(true);
    action->setChecked(language == chosen);
    group->addAction(action);
    QObject::connect(action, &QAction::triggered, Window(), [this, language, name] {
      RememberLanguage(language);
      QMessageBox::information(Window(), Text::tr("言語"),
                               Text::tr("次に起動したときから、窓を%1で表示します。").arg(name));
    });
  }
  Huff_TV->Widget()->addAction(menu->menuAction());
}

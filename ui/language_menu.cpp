// What the form sets up once its controls exist: the context menu's choice
// of language, remembered for the next start, and the views of the
// document in the main window itself.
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
  AddLanguageMenu();
  SubscribeMainViews();
}

void TForm1::AddLanguageMenu() {
  auto* menu = new QMenu(Text::tr("言語"), Window());
  menu->menuAction()->setObjectName(QStringLiteral("language"));
  auto* group = new QActionGroup(menu);
  const std::optional<UiLanguage> remembered = RememberedLanguage();
  const UiLanguage chosen = remembered ? *remembered : CurrentLanguage();
  // Each language by its own name, so that whoever reads only one of them
  // finds it.
  const struct {
    UiLanguage language;
    QString name;
    const char* objectName;
  } choices[] = {{UiLanguage::kJapanese, QStringLiteral("日本語"), "languageJapanese"},
                 {UiLanguage::kEnglish, QStringLiteral("English"), "languageEnglish"}};
  for (const auto& choice : choices) {
    QAction* action = menu->addAction(choice.name);
    action->setObjectName(QString::fromLatin1(choice.objectName));
    action->setCheckable(true);
    action->setChecked(choice.language == chosen);
    group->addAction(action);
    QObject::connect(action, &QAction::triggered, Window(), [this, language = choice.language] {
      RememberLanguage(language);
      const QString name = language == UiLanguage::kEnglish ? Text::tr("英語") : Text::tr("日本語");
      QMessageBox::information(Window(), Text::tr("言語"),
                               Text::tr("次に起動したときから、窓を%1で表示します。").arg(name));
    });
  }
  Huff_TV->Widget()->addAction(menu->menuAction());
}

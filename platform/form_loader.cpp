// TForm::Load: turns a stored description into a window with its controls.
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QPixmap>
#include <QShortcut>
#include <QTreeWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "platform/exception.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/form_description.h"
#include "platform/handler_guard.h"
#include "platform/label.h"
#include "platform/open_dialog.h"
#include "platform/tree_view.h"

namespace {

// The texts of a stored description are written in the program's source
// language; the window shows them in the language chosen at start.
AnsiString Translated(const char* text) {
  if (text == nullptr || *text == '\0') return AnsiString(text == nullptr ? "" : text);
  return AnsiString(QCoreApplication::translate("Form", text).toStdString());
}

}  // namespace

void MakeComponent(TForm& form, const ComponentDescription& entry, TLabel*& field) {
  field = new TLabel(&form);
  field->Caption = Translated(entry.text);
}

void MakeComponent(TForm& form, const ComponentDescription& entry, TEdit*& field) {
  field = new TEdit(&form);
  field->Text = Translated(entry.text);
  field->ReadOnly = (entry.flags & kReadOnly) != 0;
}

void MakeComponent(TForm& form, const ComponentDescription& entry, TButton*& field) {
  field = new TButton(&form);
  field->Caption = Translated(entry.text);
}

void MakeComponent(TForm& form, const ComponentDescription& entry, TCheckBox*& field) {
  field = new TCheckBox(&form);
  field->Caption = Translated(entry.text);
  field->Checked = (entry.flags & kChecked) != 0;
}

void MakeComponent(TForm& form, const ComponentDescription& entry, TTreeView*& field) {
  field = new TTreeView(&form);
  field->ReadOnly = (entry.flags & kReadOnly) != 0;
}

void MakeComponent(TForm& form, const ComponentDescription& /*entry*/, TOpenDialog*& field) {
  field = new TOpenDialog(&form);
}

void SetFocusControl(TLabel& label, TControl& control) {
  static_cast<QLabel*>(label.Widget())->setBuddy(control.Widget());
}

void SetAccessibleName(TControl& control, const char* name) {
  const QString text = QCoreApplication::translate("Form", name);
  control.Widget()->setAccessibleName(text);
  // A tree's one column would otherwise be announced with Qt's default
  // header, "1".
  if (auto* tree = qobject_cast<QTreeWidget*>(control.Widget())) tree->setHeaderLabel(text);
}

namespace {

[[noreturn]] void DescriptionError(const AnsiString& detail) {
  throw Exception(
      AnsiString(QCoreApplication::translate("Form", "フォームの記述に誤りがあります: %1")
                     .arg(QString::fromStdString(detail.str()))
                     .toStdString()));
}

AnsiString MissingComponent(const char* name) {
  return AnsiString(QCoreApplication::translate("Form", "部品「%1」がありません")
                        .arg(QString::fromUtf8(name))
                        .toStdString());
}

// The settings every control has, whatever its kind.
void ApplyControlSettings(TControl& control, const ComponentDescription& entry) {
  control.Widget()->setObjectName(QString::fromUtf8(entry.name));
  if (entry.font != nullptr) control.Widget()->setFont(FontFor(*entry.font));
  control.SetBounds(entry.left, entry.top, entry.width, entry.height);
  if (entry.hint != nullptr) control.Hint = Translated(entry.hint);
  control.Enabled = (entry.flags & kDisabled) == 0;
  // After the font and bounds, so that the label fits its text in its font.
  if (auto* label = dynamic_cast<TLabel*>(&control))
    label->AutoSize = (entry.flags & kAutoSize) != 0;
}

// Gives `widget` a context menu of its actions, opened by the right mouse
// button, the Menu key and Shift+F10.
void GiveContextMenu(QWidget* widget) {
  if (widget->contextMenuPolicy() == Qt::ActionsContextMenu) return;
  widget->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* shiftF10 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), widget);
  shiftF10->setContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(shiftF10, &QShortcut::activated, widget, [widget] {
    QMenu::exec(widget->actions(), widget->mapToGlobal(widget->rect().center()), nullptr, widget);
  });
}

void AddAction(TForm& form, const ActionDescription& entry) {
  QWidget* window = form.Window();
  auto* action = new QAction(QCoreApplication::translate("Form", entry.caption), window);
  action->setObjectName(QString::fromUtf8(entry.name));
  action->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(entry.shortcuts)));
  action->setShortcutContext(Qt::WindowShortcut);
  window->addAction(action);
  if (*entry.menuOf != '\0') {
    auto* control = dynamic_cast<TControl*>(form.FindComponent(entry.menuOf));
    if (control == nullptr) {
      DescriptionError(MissingComponent(entry.menuOf));
    }
    GiveContextMenu(control->Widget());
    control->Widget()->addAction(action);
  }
  QObject::connect(action, &QAction::triggered, window, [&form, handler = entry.handler(form)] {
    GuardHandler([&] { handler(&form); });
  });
}

}  // namespace

void TForm::Load(const FormDescription& description) {
  QWidget* window = Window();
  Caption = Translated(description.caption);
  // Set before the controls exist, so that they inherit it.
  window->setFont(FontFor(description.font));
  if (description.icon != nullptr) window->setWindowIcon(QIcon(QPixmap(description.icon)));

  std::vector<std::pair<int, QWidget*>> tabStops;
  for (const ComponentDescription& entry : description.components) {
    TComponent* component = entry.make(*this, entry);
    component->Name = entry.name;
    if (auto* control = dynamic_cast<TControl*>(component)) {
      ApplyControlSettings(*control, entry);
      if (entry.tabOrder >= 0) tabStops.emplace_back(entry.tabOrder, control->Widget());
    }
  }
  std::sort(tabStops.begin(), tabStops.end());
  for (std::size_t i = 1; i < tabStops.size(); ++i) {
    QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
  }

  for (const EventBinding& binding : description.events) {
    if (!binding.bind(*this)) {
      DescriptionError(MissingComponent(binding.component));
    }
  }

  for (const ActionDescription& entry : description.actions) AddAction(*this, entry);

  SetOuterMinimum(description.minWidth, description.minHeight);
  SetOuterSize(description.width, description.height);
  Loaded();
}

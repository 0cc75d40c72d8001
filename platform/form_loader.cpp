// TForm::Load: turns a stored description into a window with its controls.
#include <QIcon>
#include <QPixmap>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "platform/exception.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/form_class.h"
#include "platform/label.h"
#include "platform/open_dialog.h"
#include "platform/tree_view.h"

namespace {

[[noreturn]] void DescriptionError(const AnsiString& detail) {
  throw Exception(AnsiString("フォームの記述に誤りがあります: ") + detail);
}

TControl* CreateControl(TForm& form, const ComponentDescription& entry) {
  const bool readOnly = (entry.flags & kReadOnly) != 0;
  switch (entry.kind) {
    case ComponentKind::kLabel: {
      auto* label = new TLabel(&form);
      label->Caption = entry.text;
      return label;
    }
    case ComponentKind::kEdit: {
      auto* edit = new TEdit(&form);
      edit->Text = entry.text;
      edit->ReadOnly = readOnly;
      return edit;
    }
    case ComponentKind::kButton: {
      auto* button = new TButton(&form);
      button->Caption = entry.text;
      return button;
    }
    case ComponentKind::kCheckBox: {
      auto* box = new TCheckBox(&form);
      box->Caption = entry.text;
      box->Checked = (entry.flags & kChecked) != 0;
      return box;
    }
    case ComponentKind::kTreeView: {
      auto* view = new TTreeView(&form);
      view->ReadOnly = readOnly;
      return view;
    }
    case ComponentKind::kOpenDialog:
      break;
  }
  return nullptr;
}

// Creates the component that `entry` describes, with its settings, owned by
// `form`.
TComponent* CreateComponent(TForm& form, const ComponentDescription& entry) {
  if (entry.kind == ComponentKind::kOpenDialog) {
    auto* dialog = new TOpenDialog(&form);
    dialog->Name = entry.name;
    return dialog;
  }
  TControl* control = CreateControl(form, entry);
  control->Name = entry.name;
  control->Widget()->setObjectName(QString::fromUtf8(entry.name));
  if (entry.font != nullptr) control->Widget()->setFont(FontFor(*entry.font));
  control->SetBounds(entry.left, entry.top, entry.width, entry.height);
  if (entry.hint != nullptr) control->Hint = entry.hint;
  control->Enabled = (entry.flags & kDisabled) == 0;
  // After the font and bounds, so that the label fits its text in its font.
  if (auto* label = dynamic_cast<TLabel*>(control))
    label->AutoSize = (entry.flags & kAutoSize) != 0;
  return control;
}

const FieldBinding& FieldNamed(const FormClass& formClass, const char* name) {
  for (const FieldBinding& field : formClass.fields) {
    if (field.name == name) return field;
  }
  DescriptionError(AnsiString("部品「") + name + "」を受けるフィールドがありません");
}

EventHandler HandlerNamed(TForm& form, const FormClass& formClass, const char* name) {
  for (const HandlerBinding& handler : formClass.handlers) {
    if (handler.name == name) return handler.bind(form);
  }
  DescriptionError(AnsiString("ハンドラ「") + name + "」がありません");
}

TComponent* ComponentNamed(TForm& form, const char* name) {
  if (*name == '\0') return &form;
  for (TComponent* component : form.Components()) {
    if (component->Name == name) return component;
  }
  DescriptionError(AnsiString("部品「") + name + "」がありません");
}

// Stores `handler` in the event slot `event` of `component`, when the slot
// exists and takes a handler of that type.
bool Bind(TComponent* component, const std::string& event, EventHandler& handler) {
  auto* notify = std::get_if<TNotifyEvent>(&handler);
  auto* treeChanged = std::get_if<TTVChangedEvent>(&handler);
  if (auto* form = dynamic_cast<TForm*>(component); form && notify && event == "OnResize") {
    form->OnResize = std::move(*notify);
    return true;
  }
  if (auto* button = dynamic_cast<TButton*>(component); button && notify && event == "OnClick") {
    button->OnClick = std::move(*notify);
    return true;
  }
  if (auto* view = dynamic_cast<TTreeView*>(component);
      view && treeChanged && event == "OnChange") {
    view->OnChange = std::move(*treeChanged);
    return true;
  }
  return false;
}

}  // namespace

void TForm::Load(const FormClass& formClass) {
  const FormDescription& description = *formClass.description;
  QWidget* window = Window();
  Caption = description.caption;
  // Set before the controls exist, so that they inherit it.
  window->setFont(FontFor(description.font));
  if (description.icon != nullptr) window->setWindowIcon(QIcon(QPixmap(description.icon)));

  std::vector<std::pair<int, QWidget*>> tabStops;
  for (const ComponentDescription& entry : description.components) {
    const FieldBinding& field = FieldNamed(formClass, entry.name);
    TComponent* component = CreateComponent(*this, entry);
    field.assign(*this, component);
    if (auto* control = dynamic_cast<TControl*>(component); control && entry.tabOrder >= 0) {
      tabStops.emplace_back(entry.tabOrder, control->Widget());
    }
  }
  std::sort(tabStops.begin(), tabStops.end());
  for (std::size_t i = 1; i < tabStops.size(); ++i) {
    QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
  }

  for (const EventBinding& binding : description.events) {
    TComponent* component = ComponentNamed(*this, binding.component);
    EventHandler handler = HandlerNamed(*this, formClass, binding.handler);
    if (!Bind(component, binding.event, handler)) {
      DescriptionError(AnsiString("イベント「") + binding.event + "」にハンドラ「" +
                       binding.handler + "」を結び付けられません");
    }
  }

  SetOuterMinimum(description.minWidth, description.minHeight);
  SetOuterSize(description.width, description.height);
}

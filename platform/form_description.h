// The stored description of a form: the data from which the loader builds a
// window, its controls, their settings and the bindings of their events.
//
// A description is written once per form class, as a table. Each component
// and each handler is named once, through the macros at the end of this
// file: the field that receives a component decides the component's kind,
// and an event binding that does not fit its control or handler fails to
// compile. Sizes and places are pixels.
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

class TObject;
class TComponent;
class TControl;
class TForm;
class TLabel;
class TEdit;
class TButton;
class TCheckBox;
class TTreeView;
class TOpenDialog;

// Flags of a component; combine with |.
enum ComponentFlag : unsigned {
  kNoFlags = 0,
  kAutoSize = 1u << 0,  // a label sizes itself to its text
  kReadOnly = 1u << 1,  // an edit's text, or a tree view's labels, cannot be edited
  kDisabled = 1u << 2,  // starts disabled
  kChecked = 1u << 3,   // a check box starts checked
};

struct FontDescription {
  const char* family;  // as the form names it; the loader adds substitutes (fonts.h)
  int pixelHeight;     // character height in pixels
  bool fixedPitch;
};

struct ComponentDescription;

// Creates the component, owned by the form, with the settings that belong to
// its kind, stores it in its field of the form, and returns it.
using ComponentMaker = std::function<TComponent*(TForm& form, const ComponentDescription& entry)>;

struct ComponentDescription {
  const char* name;  // the field that receives the component; also its Name
  ComponentMaker make;
  int left, top, width, height;
  const char* text;  // caption of a label, button or check box; initial text of an edit
  const char* hint;  // shown as a tooltip; null for none
  int tabOrder;      // position in the Tab key's order; -1 when not visited
  unsigned flags;
  const FontDescription* font;  // null: the form's own font
};

// Stores a handler in one event slot of the form or of one of its
// components, or links two of its components. Runs once every component
// exists; returns false when the component's field is still empty.
struct EventBinding {
  const char* component;  // "" for the form itself; named in load errors
  std::function<bool(TForm& form)> bind;
};

// A command of the form that has no control of its own: run by its shortcut
// keys anywhere in the window, and listed in the context menu of one control
// when `menuOf` names one.
struct ActionDescription {
  const char* caption;
  const char* shortcuts;  // Qt's portable key sequences, separated by "; "; "" for none
  const char* menuOf;     // the component whose context menu lists it; "" for none
  std::function<std::function<void(TObject*)>(TForm& form)> handler;  // bound to the form
  const char* name;  // the action's object name: its handler's, "UndoClick"
};

struct FormDescription {
  const char* caption;
  int width, height;        // outer size: frame and caption bar included
  int minWidth, minHeight;  // outer size too; no maximum
  FontDescription font;     // of the form and every control without its own
  const char* const* icon;  // XPM image of the window (and, for the main form, the
                            // application); null for none
  std::vector<ComponentDescription> components;  // in the order they are created
  std::vector<EventBinding> events;
  std::vector<ActionDescription> actions;  // in menu order
};

// Specialised by every form class that TApplication::CreateForm makes.
template <class F>
const FormDescription& FormDescriptionOf();

// Creates a component of the field's kind with the settings of `entry` that
// belong to that kind, and stores it in `field`. One overload per kind: a
// field of any other type fails to compile.
void MakeComponent(TForm& form, const ComponentDescription& entry, TLabel*& field);
void MakeComponent(TForm& form, const ComponentDescription& entry, TEdit*& field);
void MakeComponent(TForm& form, const ComponentDescription& entry, TButton*& field);
void MakeComponent(TForm& form, const ComponentDescription& entry, TCheckBox*& field);
void MakeComponent(TForm& form, const ComponentDescription& entry, TTreeView*& field);
void MakeComponent(TForm& form, const ComponentDescription& entry, TOpenDialog*& field);

template <class F, class C>
ComponentMaker FieldMaker(C* F::*field) {
  return [field](TForm& form, const ComponentDescription& entry) -> TComponent* {
    C*& slot = static_cast<F&>(form).*field;
    MakeComponent(form, entry, slot);
    return slot;
  };
}

template <class F, class C, class E, class Event, class... Args>
EventBinding ComponentEvent(const char* name, C* F::*field, Event E::*event,
                            void (F::*handler)(Args...)) {
  static_assert(std::is_base_of_v<E, C>, "the event belongs to another kind of control");
  return {name, [field, event, handler](TForm& form) {
            F& self = static_cast<F&>(form);
            C* component = self.*field;
            if (component == nullptr) return false;
            component->*event = [&self, handler](Args... args) { (self.*handler)(args...); };
            return true;
          }};
}

template <class F, class Event, class... Args>
EventBinding FormEvent(Event TForm::*event, void (F::*handler)(Args...)) {
  return {"", [event, handler](TForm& form) {
            F& self = static_cast<F&>(form);
            form.*event = [&self, handler](Args... args) { (self.*handler)(args...); };
            return true;
          }};
}

// Links a label to the control it names: a screen reader reads the label's
// caption as the control's name, and the label's mnemonic focuses it.
void SetFocusControl(TLabel& label, TControl& control);

// The name under which screen readers know a control that shows no caption.
void SetAccessibleName(TControl& control, const char* name);

template <class F, class L, class C>
EventBinding FocusControlLink(const char* name, L* F::*label, C* F::*control) {
  return {name, [label, control](TForm& form) {
            F& self = static_cast<F&>(form);
            if (self.*label == nullptr || self.*control == nullptr) return false;
            SetFocusControl(*(self.*label), *(self.*control));
            return true;
          }};
}

template <class F, class C>
EventBinding AccessibleNameLink(const char* name, C* F::*control, const char* accessibleName) {
  return {name, [control, accessibleName](TForm& form) {
            C* component = static_cast<F&>(form).*control;
            if (component == nullptr) return false;
            SetAccessibleName(*component, accessibleName);
            return true;
          }};
}

// `name`, once the compiler has seen that `control` is a field of the form.
template <class F, class C>
constexpr const char* MenuOf(C* F::* /*control*/, const char* name) {
  return name;
}

template <class F>
std::function<std::function<void(TObject*)>(TForm&)> ActionHandler(void (F::*handler)(TObject*)) {
  return [handler](TForm& form) {
    F* self = &static_cast<F&>(form);
    return [self, handler](TObject* sender) { (self->*handler)(sender); };
  };
}

// In a component entry: the name and maker for field `member` of `Form`.
#define FORM_FIELD(Form, member) #member, FieldMaker(&Form::member)

// In the event list: call `Form::handler` on event `event` of the component
// in field `member`.
#define FORM_EVENT(Form, member, event, handler)                                                \
  ComponentEvent(#member, &Form::member, &std::remove_pointer_t<decltype(Form::member)>::event, \
                 &Form::handler)

// In the event list: call `Form::handler` on the form's own event `event`.
#define FORM_OWN_EVENT(Form, event, handler) FormEvent(&Form::event, &Form::handler)

// In the event list: `label`'s caption names `control` (see SetFocusControl).
#define FORM_FOCUS_CONTROL(Form, label, control) \
  FocusControlLink(#label, &Form::label, &Form::control)

// In the event list: screen readers call `control` `name`.
#define FORM_ACCESSIBLE_NAME(Form, control, name) AccessibleNameLink(#control, &Form::control, name)

// In the action list: a command with shortcut keys only.
#define FORM_ACTION(Form, caption, shortcuts, handler) \
  { caption, shortcuts, "", ActionHandler(&Form::handler), #handler }

// In the action list: a command also listed in `control`'s context menu.
#define FORM_MENU_ACTION(Form, control, caption, shortcuts, handler) \
  { caption, shortcuts, MenuOf(&Form::control, #control), ActionHandler(&Form::handler), #handler }

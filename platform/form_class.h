// FormClass: what the loader needs to know about a form class besides its
// description: which of its fields receive the created components and which
// of its member functions may be named as handlers.
//
// Each form class F offers its table by specialising FormClassOf<F>(), and
// builds the entries with PublishedField and PublishedHandler, e.g.
//   PublishedField("OK_BT", &TMyForm::OK_BT)
//   PublishedHandler("OK_BTClick", &TMyForm::OK_BTClick)
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/events.h"
#include "platform/exception.h"
#include "platform/form_description.h"

class TComponent;
class TForm;

// A handler bound to one form object, of whichever type its event calls for.
using EventHandler = std::variant<TNotifyEvent, TTVChangedEvent>;

struct FieldBinding {
  std::string name;
  // Stores the component in the field of the given form; throws Exception
  // when the component is not of the field's type.
  std::function<void(TForm&, TComponent*)> assign;
};

struct HandlerBinding {
  std::string name;
  // The handler, bound to the given form.
  std::function<EventHandler(TForm&)> bind;
};

struct FormClass {
  const FormDescription* description;
  std::vector<FieldBinding> fields;
  std::vector<HandlerBinding> handlers;
};

// Specialised by every form class that TApplication::CreateForm makes.
template <class F>
const FormClass& FormClassOf();

template <class F, class C>
FieldBinding PublishedField(const char* name, C* F::*field) {
  return FieldBinding{
      name, [field, name = std::string(name)](TForm& form, TComponent* component) {
        C* typed = dynamic_cast<C*>(component);
        if (typed == nullptr) {
          throw Exception(AnsiString("フォームの部品「") + name + "」の種類が宣言と異なります");
        }
        static_cast<F&>(form).*field = typed;
      }};
}

template <class F, class... Args>
HandlerBinding PublishedHandler(const char* name, void (F::*method)(Args...)) {
  return HandlerBinding{name, [method](TForm& form) -> EventHandler {
                          F* self = &static_cast<F&>(form);
                          return std::function<void(Args...)>(
                              [self, method](Args... args) { (self->*method)(args...); });
                        }};
}

// TApplication: the program's application object, and the one place where
// exceptions that escape event handlers are caught and shown.
//
// Exactly one exists while the program runs; `Application` points to it.
#pragma once

#include <exception>
#include <memory>
#include <new>

#include "platform/component.h"
#include "platform/exception.h"
#include "platform/form.h"
#include "platform/form_class.h"

class QApplication;

class TApplication : public TComponent {
 public:
  // Makes Qt's application object from the program's arguments (Qt takes
  // out the options it knows; the rest are ignored) and sets `Application`.
  // `argc` and `argv` must outlive the object.
  TApplication(int& argc, char** argv);
  // Destroys the forms, then Qt's application object.
  ~TApplication() override;

  // Ties the windows to the desktop entry named like the program.
  void Initialize();

  // Makes a form of class F, owned by the application, stores it in
  // `Reference` (before it loads, so handlers run while it loads may use
  // it), and loads it from FormClassOf<F>(). The first form made becomes the
  // main form, and its icon the application's. When loading throws,
  // `Reference` is null again, the form is gone, and the exception passes on.
  template <class F>
  void CreateForm(F*& Reference);

  // Shows the main form and runs the event loop until the main form is
  // closed. Returns at once when there is no main form.
  void Run();

  // Shows `E`'s message in an error message box captioned with Title, and
  // returns when the user has closed it.
  void ShowException(const Exception* E);

  // Runs `call`, a call into an event handler. Whatever it throws is shown
  // with ShowException and goes no further: no exception may leave a
  // handler into Qt's event loop.
  template <class Call>
  void HandleEvent(Call&& call) noexcept;

  TForm* MainForm() const { return mainForm_; }

  // The caption of error message boxes; the program's file name unless set.
  AnsiString Title;

 protected:
  void ComponentRemoved(TComponent* component) override;

 private:
  void AdoptForm(TForm* form);
  void ShowExceptionNoThrow(const Exception& error) noexcept;
  void ShowMessageNoThrow(const char* message) noexcept;

  std::unique_ptr<QApplication> qt_;
  TForm* mainForm_ = nullptr;
};

extern TApplication* Application;

template <class F>
void TApplication::CreateForm(F*& Reference) {
  F* form = new F(this);
  Reference = form;
  try {
    form->Load(FormClassOf<F>());
  } catch (...) {
    Reference = nullptr;
    delete form;
    throw;
  }
  AdoptForm(form);
}

template <class Call>
void TApplication::HandleEvent(Call&& call) noexcept {
  try {
    call();
  } catch (const Exception& error) {
    ShowExceptionNoThrow(error);
  } catch (const std::bad_alloc&) {
    ShowMessageNoThrow("メモリが不足しています");
  } catch (const std::exception& error) {
    ShowMessageNoThrow(error.what());
  } catch (...) {
    ShowMessageNoThrow("不明な例外が発生しました");
  }
}

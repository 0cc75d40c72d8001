// TForm: a top-level window built from a stored description.
//
// Sizes: Width and Height are the window's outer size, frame and caption bar
// included, as the description gives them. Until a window manager has framed
// the window the frame counts as zero; once the frame is known, the client
// area is adjusted so that the outer size stays what was set, and the
// minimum outer size is kept the same way.
#pragma once

#include <QWidget>

#include "platform/component.h"
#include "platform/events.h"
#include "platform/property.h"

struct FormDescription;
class FormWindow;

class TForm : public TComponent {
 public:
  int GetWidth() const;
  void SetWidth(int value);
  int GetHeight() const;
  void SetHeight(int value);
  AnsiString GetCaption() const;
  void SetCaption(const AnsiString& value);

  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  Property<TForm, int, &TForm::GetWidth, &TForm::SetWidth> Width{this};
  Property<TForm, int, &TForm::GetHeight, &TForm::SetHeight> Height{this};
  Property<TForm, AnsiString, &TForm::GetCaption, &TForm::SetCaption> Caption{this};

  // Called, through the handler guard (handler_guard.h), whenever the window's
  // size is set or changed, from the first sizing while the form loads on.
  TNotifyEvent OnResize;

  void Show();

  QWidget* Window() const;

  // Builds the window, its controls and event bindings from the class's
  // description, fills the class's fields, and gives the window its stored
  // size (so OnResize runs once). Throws Exception, naming the component,
  // when an event is bound to a component that the description does not
  // create.
  // REQUIRES: called once, right after construction (TApplication::CreateForm
  // does this), with a description written for this form's class.
  void Load(const FormDescription& description);

 protected:
  // Called once at the end of Load, when every control and action exists:
  // what the stored description cannot say is set up here.
  virtual void Loaded() {}

 private:
  friend class FormWindow;
  void SetOuterSize(int width, int height);
  void SetOuterMinimum(int width, int height);
  void Resized();

  FormWindow* const window_;
};

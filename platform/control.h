// TControl: a component shown as one Qt widget inside a form.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/component.h"
#include "platform/property.h"

class TControl : public TComponent {
 public:
  // Accessors behind the properties below.
  int GetLeft() const;
  void SetLeft(int value);
  int GetTop() const;
  void SetTop(int value);
  int GetWidth() const;
  void SetWidth(int value);
  int GetHeight() const;
  void SetHeight(int value);
  bool GetEnabled() const;
  void SetEnabled(bool value);
  AnsiString GetHint() const;
  void SetHint(const AnsiString& value);

  // Takes `widget` over: it is destroyed with the control. When `AOwner` is a
  // form, the widget is placed in the form's window.
  TControl(TComponent* AOwner, QWidget* widget);
  ~TControl() override;

  // Place and size within the form's client area.
  Property<TControl, int, &TControl::GetLeft, &TControl::SetLeft> Left{this};
  Property<TControl, int, &TControl::GetTop, &TControl::SetTop> Top{this};
  Property<TControl, int, &TControl::GetWidth, &TControl::SetWidth> Width{this};
  Property<TControl, int, &TControl::GetHeight, &TControl::SetHeight> Height{this};
  Property<TControl, bool, &TControl::GetEnabled, &TControl::SetEnabled> Enabled{this};
  // Shown as the widget's tooltip.
  Property<TControl, AnsiString, &TControl::GetHint, &TControl::SetHint> Hint{this};

  void SetBounds(int left, int top, int width, int height);

  QWidget* Widget() const { return widget_; }

 private:
  // Guarded: the widget may already be gone with its window.
  QPointer<QWidget> widget_;
};

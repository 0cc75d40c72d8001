#include "platform/control.h"

#include "platform/form.h"
#include "platform/qt_text.h"

TControl::TControl(TComponent* AOwner, QWidget* widget) : TComponent(AOwner), widget_(widget) {
  if (auto* form = dynamic_cast<TForm*>(AOwner)) widget->setParent(form->Window());
}

TControl::~TControl() { delete widget_.data(); }

int TControl::GetLeft() const { return widget_->x(); }
void TControl::SetLeft(int value) { widget_->move(value, widget_->y()); }
int TControl::GetTop() const { return widget_->y(); }
void TControl::SetTop(int value) { widget_->move(widget_->x(), value); }
int TControl::GetWidth() const { return widget_->width(); }
void TControl::SetWidth(int value) { widget_->resize(value, widget_->height()); }
int TControl::GetHeight() const { return widget_->height(); }
void TControl::SetHeight(int value) { widget_->resize(widget_->width(), value); }
bool TControl::GetEnabled() const { return widget_->isEnabled(); }
void TControl::SetEnabled(bool value) { widget_->setEnabled(value); }
AnsiString TControl::GetHint() const { return FromQString(widget_->toolTip()); }
void TControl::SetHint(const AnsiString& value) { widget_->setToolTip(ToQString(value)); }

void TControl::SetBounds(int left, int top, int width, int height) {
  widget_->setGeometry(left, top, width, height);
}

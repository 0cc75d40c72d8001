#include "platform/label.h"

#include "platform/qt_text.h"

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner, new QLabel) {}

AnsiString TLabel::GetCaption() const { return FromQString(Label()->text()); }

void TLabel::SetCaption(const AnsiString& value) {
  Label()->setText(ToQString(value));
  Fit();
}

void TLabel::SetAutoSize(bool value) {
  autoSize_ = value;
  Fit();
}

void TLabel::Fit() {
  if (autoSize_) Label()->resize(Label()->sizeHint());
}

#include "platform/check_box.h"

#include "platform/qt_text.h"

TCheckBox::TCheckBox(TComponent* AOwner) : TControl(AOwner, new QCheckBox) {}

AnsiString TCheckBox::GetCaption() const { return FromQString(CheckBox()->text()); }
void TCheckBox::SetCaption(const AnsiString& value) { CheckBox()->setText(ToQString(value)); }
bool TCheckBox::GetChecked() const { return CheckBox()->isChecked(); }
void TCheckBox::SetChecked(bool value) { CheckBox()->setChecked(value); }

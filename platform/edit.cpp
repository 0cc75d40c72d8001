#include "platform/edit.h"

#include "platform/qt_text.h"

TEdit::TEdit(TComponent* AOwner) : TControl(AOwner, new QLineEdit) {}

AnsiString TEdit::GetText() const { return FromQString(LineEdit()->text()); }
void TEdit::SetText(const AnsiString& value) { LineEdit()->setText(ToQString(value)); }
bool TEdit::GetReadOnly() const { return LineEdit()->isReadOnly(); }
void TEdit::SetReadOnly(bool value) { LineEdit()->setReadOnly(value); }

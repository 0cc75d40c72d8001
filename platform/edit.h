// TEdit: a one-line text field (QLineEdit).
#pragma once

#include <QLineEdit>

#include "platform/control.h"

class TEdit : public TControl {
 public:
  AnsiString GetText() const;
  void SetText(const AnsiString& value);
  bool GetReadOnly() const;
  void SetReadOnly(bool value);

  explicit TEdit(TComponent* AOwner);

  Property<TEdit, AnsiString, &TEdit::GetText, &TEdit::SetText> Text{this};
  // The user can select and copy the text but not change it.
  Property<TEdit, bool, &TEdit::GetReadOnly, &TEdit::SetReadOnly> ReadOnly{this};

 private:
  QLineEdit* LineEdit() const { return static_cast<QLineEdit*>(Widget()); }
};

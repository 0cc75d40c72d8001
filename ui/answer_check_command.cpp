// 答え合わせ…: a pupil's answer checked against the counts of the forest on
// view.
#include "picture/picture_window.h"
#include "ui/answer_check_dialog.h"
#include "ui/main_form.h"

void TForm1::CheckAnswerClick(TObject* /*Sender*/) {
  QWidget* over = Picture != nullptr && Picture->isActiveWindow() ? Picture : Window();
  ShowAnswerCheck(over, Document.forest());
}

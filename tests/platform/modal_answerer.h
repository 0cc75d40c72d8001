// Answers the modal dialogs that code under test opens, from inside the
// dialogs' own event loops.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

// While it exists, looks every few milliseconds for an active modal widget
// and hands each one it finds to `answer`, which must close it.
class ModalAnswerer {
 public:
  explicit ModalAnswerer(std::function<void(QWidget*)> answer);
  ModalAnswerer(const ModalAnswerer&) = delete;
  ModalAnswerer& operator=(const ModalAnswerer&) = delete;

  int Answered() const { return answered_; }

 private:
  std::function<void(QWidget*)> answer_;
  QTimer timer_;
  int answered_ = 0;
};

// What a message box showed.
struct ShownBox {
  QMessageBox::Icon icon;
  QString title;
  QString text;
};

// Records every message box that opens while it exists, and closes it.
class MessageBoxRecorder {
 public:
  MessageBoxRecorder();

  const std::vector<ShownBox>& Boxes() const { return boxes_; }

 private:
  std::vector<ShownBox> boxes_;
  ModalAnswerer answerer_;
};

#include "modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <utility>

ModalAnswerer::ModalAnswerer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
  timer_.setInterval(10);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    ++answered_;
    answer_(modal);
  });
  timer_.start();
}

MessageBoxRecorder::MessageBoxRecorder()
    : answerer_([this](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
          modal->close();
          return;
        }
        boxes_.push_back({box->icon(), box->windowTitle(), box->text()});
        box->done(QMessageBox::Ok);
      }) {}

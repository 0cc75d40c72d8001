#include "ui/drop_target.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

std::optional<HandedInput> InputOf(const QMimeData& data) {
  if (data.hasUrls()) {
    for (const QUrl& url : data.urls()) {
      if (url.isLocalFile()) return HandedInput{true, url.toLocalFile(), {}};
    }
  }
  if (data.hasText()) return HandedInput{false, {}, data.text()};
  return std::nullopt;
}

namespace {

class DropFilter : public QObject {
 public:
  DropFilter(QWidget* owner, std::function<void(const HandedInput&)> onDrop)
      : QObject(owner), owner_(owner), onDrop_(std::move(onDrop)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (drag->mimeData() == nullptr || !InputOf(*drag->mimeData())) return false;
        drag->acceptProposedAction();
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const std::optional<HandedInput> input =
            drop->mimeData() != nullptr ? InputOf(*drop->mimeData()) : std::nullopt;
        if (!input) return false;
        drop->acceptProposedAction();
        // Opening may show a progress dialog: not inside the drop itself.
        QTimer::singleShot(0, owner_, [this, dropped = *input] { onDrop_(dropped); });
        return true;
      }
      default:
        return QObject::eventFilter(watched, event);
    }
  }

 private:
  QWidget* owner_;
  std::function<void(const HandedInput&)> onDrop_;
};

}  // namespace

void TakeDrops(QWidget* widget, QWidget* inner, std::function<void(const HandedInput&)> onDrop) {
  auto* filter = new DropFilter(widget, std::move(onDrop));
  widget->setAcceptDrops(true);
  widget->installEventFilter(filter);
  if (inner != nullptr) {
    inner->setAcceptDrops(true);
    inner->installEventFilter(filter);
  }
}

#include "ui/drop_target.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <algorithm>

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

// Whether `data` holds something InputOf takes, found without taking a text
// over: a drag from another program hands its data over on every request,
// and a drag moves many times.
bool Offers(const QMimeData& data) {
  if (data.hasText()) return true;
  if (!data.hasUrls()) return false;
  const QList<QUrl> urls = data.urls();
  return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

// Watches the drags of the whole program and takes those over `owner`'s
// window: a control inside it that takes drops of its own (a read-only
// field, the picture's view) would otherwise refuse them.
class DropFilter : public QObject {
 public:
  DropFilter(QWidget* owner, std::function<void(const HandedInput&)> onDrop)
      : QObject(owner), owner_(owner), onDrop_(std::move(onDrop)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
      return false;
    }
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != owner_) {
      return false;
    }
    switch (type) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (drag->mimeData() == nullptr || !Offers(*drag->mimeData())) return false;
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
        return false;
    }
  }

 private:
  QWidget* owner_;
  std::function<void(const HandedInput&)> onDrop_;
};

}  // namespace

void TakeDrops(QWidget* window, std::function<void(const HandedInput&)> onDrop) {
  // Goes with the window, and stops watching then.
  auto* filter = new DropFilter(window, std::move(onDrop));
  window->setAcceptDrops(true);
  QCoreApplication::instance()->installEventFilter(filter);
}

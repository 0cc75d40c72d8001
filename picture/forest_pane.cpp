#include "picture/forest_pane.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "lesson/find_query.h"
#include "lesson/step_narration.h"
#include "picture/edge_item.h"
#include "picture/forest_scene.h"
#include "picture/node_item.h"
#include "picture/node_style.h"
#include "picture/node_text.h"
#include "picture/picture_fold.h"
#include "picture/picture_view.h"

namespace {

// The pane's texts are in the picture window's context of the translations,
// whichever window shows the pane.
struct Text {
  Q_DECLARE_TR_FUNCTIONS(PictureWindow)
};

constexpr double kMinZoom = 0.01;
constexpr double kMaxZoom = 8;
constexpr double kZoomStep = 1.25;
// Rows of trees are never narrower than this, however narrow the pane.
constexpr double kMinRowWidth = 480;
// Room kept around the last merge when scrolling to it, in pixels.
constexpr int kScrollMargin = 24;

}  // namespace

class ForestPanePrivate {
 public:
  ForestPanePrivate(ForestPane* pane, const QString& name);
  ForestPanePrivate(const ForestPanePrivate&) = delete;
  ForestPanePrivate& operator=(const ForestPanePrivate&) = delete;

  // Lays the held snapshot out for the view's width and draws it anew,
  // keeping the selected node selected when it is still drawn.
  void Rebuild();
  void ScrollToLastMerge();
  // Selects the node in `slot` (none when it is not drawn) and shows it,
  // without calling onNodeSelected.
  void SelectQuietly(int slot);
  // Marks the highlighted path and node and the prediction's marks on the
  // items drawn now.
  void ApplyHighlights();
  void SceneSelectionChanged();
  void UpdateTexts();
  double RowWidth() const;
  NodeItem* ItemOfSlot(int slot) const;
  void Connect();

  ForestPane* const q;
  PictureView* view;
  QLineEdit* findField;
  QLineEdit* stepLabel;
  QPlainTextEdit* infoLabel;
  NodeStyle style;
  // Declared after the style its items use, so that it goes first.
  std::unique_ptr<QGraphicsScene> scene;
  // Declared after the scene whose items it moves, so that it stops first.
  ForestAnimation animation;
  QTimer relayout;

  ForestSnapshot snapshot;
  std::vector<std::optional<std::string>> canonical;
  ForestItems items;
  StepTargets targets = StepTargetsFrom({}, 0, true);
  Orientation orientation = Orientation::kDown;
  // NodePool slots of the folded parents.
  std::set<int> folded;
  double rowWidth = 0;
  // A fit asked for before the pane was shown, when the view did not have
  // its size yet: done again once it has.
  bool fitPending = false;
  int selectedSlot = -1;
  int pathSlot = -1;  // HighlightPath's
  int walkSlot = -1;  // HighlightNode's
  std::vector<int> picked;
  std::vector<int> answer;
  // Set while the program changes the scene's selection, which the user's
  // handler must not hear of.
  bool quiet = false;
  // Set while onNodeSelected runs, inside the click on a node's item.
  bool reporting = false;
};

ForestPanePrivate::ForestPanePrivate(ForestPane* pane, const QString& name)
    : q(pane),
      view(new PictureView(pane)),
      findField(new QLineEdit(pane)),
      stepLabel(new QLineEdit(pane)),
      infoLabel(new QPlainTextEdit(pane)),
      style(LatinFirst(pane->font())) {
  view->setAccessibleName(name);
  findField->setObjectName(QStringLiteral("findField"));
  findField->setAccessibleName(Text::tr("検索"));
  findField->setPlaceholderText(QStringLiteral("41, 0x41, #65, 'A', 0101"));
  findField->setClearButtonEnabled(true);
  findField->setFixedWidth(findField->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 16);
  // Qt's clear button has no text to be announced by.
  for (QToolButton* clear : findField->findChildren<QToolButton*>()) {
    clear->setAccessibleName(Text::tr("検索欄を空にする"));
  }

  // Read-only fields, not labels, so that screen readers read the changing
  // text; the information wraps onto a second line instead of being cut
  // off in a window of ordinary width.
  stepLabel->setObjectName(QStringLiteral("stepText"));
  stepLabel->setReadOnly(true);
  stepLabel->setFrame(false);
  stepLabel->setAccessibleName(Text::tr("ステップ"));
  stepLabel->setFixedWidth(
      stepLabel->fontMetrics().horizontalAdvance(Text::tr("ステップ %1 / %2").arg(9999).arg(9999)) +
      8);
  infoLabel->setObjectName(QStringLiteral("nodeInformation"));
  infoLabel->setReadOnly(true);
  infoLabel->setFrameShape(QFrame::NoFrame);
  infoLabel->setFont(LatinFirst(infoLabel->font()));
  infoLabel->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  infoLabel->setFixedHeight(infoLabel->fontMetrics().lineSpacing() * 2 +
                            static_cast<int>(infoLabel->document()->documentMargin() * 2) + 2);
  infoLabel->setAccessibleName(Text::tr("選択したノードの情報"));
  for (QWidget* field : {static_cast<QWidget*>(stepLabel), static_cast<QWidget*>(infoLabel)}) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    field->setPalette(palette);
  }

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(stepLabel);
  bottom->addSpacing(16);
  bottom->addWidget(infoLabel, 1);
  auto* layout = new QVBoxLayout(pane);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view, 1);
  layout->addLayout(bottom);

  relayout.setSingleShot(true);
  relayout.setInterval(150);
  Connect();
}

void ForestPanePrivate::Connect() {
  QObject::connect(findField, &QLineEdit::returnPressed, q, [this] { q->Find(findField->text()); });
  view->onNodeDoubleClicked = [this](int slot) { q->ToggleFold(slot); };
  view->onNodeClicked = [this](int slot) {
    if (q->onNodeClicked) q->onNodeClicked(slot);
  };
  view->onWheelZoom = [this](double factor) { q->SetZoom(q->Zoom() * factor); };
  // Rows of trees follow the pane's width, once the user stops resizing.
  view->onResized = [this] {
    if (RowWidth() != rowWidth || fitPending) relayout.start();
  };
  QObject::connect(&relayout, &QTimer::timeout, q, [this] {
    const bool rows = RowWidth() != rowWidth;
    if (rows) Rebuild();
    if (fitPending) {
      q->FitToWindow();
    } else if (rows) {
      ScrollToLastMerge();
    }
  });
}

double ForestPanePrivate::RowWidth() const {
  // The view's own width, less its frame, a vertical scroll bar and the
  // picture's margins: whether the scroll bar shows must not change the
  // rows, or showing it could wrap them again.
  // Laid out to the right, trees stack downwards and wrap at the view's
  // height instead.
  const int scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
  const int extent = orientation == Orientation::kDown ? view->width() : view->height();
  const double available =
      extent - 2.0 * view->frameWidth() - scrollBar - 2 * style.Options(0).margin;
  return std::max(kMinRowWidth, available);
}

NodeItem* ForestPanePrivate::ItemOfSlot(int slot) const {
  if (slot < 0 || static_cast<std::size_t>(slot) >= snapshot.indexOfSlot.size()) return nullptr;
  const int index = snapshot.indexOfSlot[static_cast<std::size_t>(slot)];
  return index < 0 ? nullptr : items.nodes[static_cast<std::size_t>(index)];
}

void ForestPanePrivate::Rebuild() {
  // The items it moves go with the old scene.
  animation.Abandon();
  rowWidth = RowWidth();
  const ForestLayout layout = LayOutPicture(snapshot, style, rowWidth, orientation);
  // A new scene every time. A scene takes new items in fully only once the
  // event loop runs, and until then each item removed costs a search through
  // all those added before: emptying one scene over and over without the
  // loop in between would slow down with every command.
  auto fresh = std::make_unique<QGraphicsScene>();
  // The items are few (at most 511 nodes and 510 edges) and all made anew:
  // a spatial index of them would cost more than it saves.
  fresh->setItemIndexMethod(QGraphicsScene::NoIndex);
  items = FillScene(*fresh, snapshot, layout, style);
  ApplyFolds(snapshot, items, folded);
  QObject::connect(fresh.get(), &QGraphicsScene::selectionChanged, q,
                   [this] { SceneSelectionChanged(); });
  view->setScene(fresh.get());
  // Removing the old items as their scene goes would report the selection
  // cleared.
  if (scene) QObject::disconnect(scene.get(), nullptr, q, nullptr);
  scene = std::move(fresh);
  SelectQuietly(selectedSlot);
  ApplyHighlights();
}

void ForestPanePrivate::ApplyHighlights() {
  for (NodeItem* node : items.nodes) node->SetHighlight(NodeItem::kNone);
  for (EdgeItem* edge : items.edges) edge->SetHighlighted(false);
  const int pathEnd =
      pathSlot < 0 || static_cast<std::size_t>(pathSlot) >= snapshot.indexOfSlot.size()
          ? -1
          : snapshot.indexOfSlot[static_cast<std::size_t>(pathSlot)];
  std::vector<int> onPath;
  for (int index = pathEnd; index >= 0;
       index = snapshot.nodes[static_cast<std::size_t>(index)].parent) {
    items.nodes[static_cast<std::size_t>(index)]->SetHighlight(NodeItem::kPath);
    onPath.push_back(snapshot.nodes[static_cast<std::size_t>(index)].slot);
  }
  for (EdgeItem* edge : items.edges) {
    edge->SetHighlighted(std::find(onPath.begin(), onPath.end(), edge->ChildSlot()) !=
                         onPath.end());
  }
  for (const int slot : picked) {
    if (NodeItem* item = ItemOfSlot(slot))
      item->SetHighlight(item->HighlightOf() | NodeItem::kPicked);
  }
  for (const int slot : answer) {
    if (NodeItem* item = ItemOfSlot(slot))
      item->SetHighlight(item->HighlightOf() | NodeItem::kAnswer);
  }
  if (NodeItem* walk = ItemOfSlot(walkSlot)) {
    walk->SetHighlight(NodeItem::kWalk);
    view->ensureVisible(walk, kScrollMargin, kScrollMargin);
  }
}

void ForestPanePrivate::ScrollToLastMerge() {
  if (items.newest < 0) {
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
    return;
  }
  const SnapshotNode& newest = snapshot.nodes[static_cast<std::size_t>(items.newest)];
  const NodeItem* parent = items.nodes[static_cast<std::size_t>(items.newest)];
  QRectF merge = parent->sceneBoundingRect();
  for (const int child : {newest.left, newest.right}) {
    merge |= items.nodes[static_cast<std::size_t>(child)]->sceneBoundingRect();
  }
  // The parent and both children when they fit; otherwise the parent near
  // the top in the middle, with as much as fits of what it joined below it.
  const QRectF visible = view->VisibleSceneRect();
  const double margin = kScrollMargin / q->Zoom();
  if (merge.width() + 2 * margin <= visible.width() &&
      merge.height() + 2 * margin <= visible.height()) {
    view->ensureVisible(merge, kScrollMargin, kScrollMargin);
  } else {
    const QRectF top = parent->sceneBoundingRect();
    view->centerOn(top.center().x(), top.top() - margin + visible.height() / 2);
  }
}

void ForestPanePrivate::SelectQuietly(int slot) {
  NodeItem* item = ItemOfSlot(slot);
  quiet = true;
  scene->clearSelection();
  if (item != nullptr) item->setSelected(true);
  quiet = false;
  selectedSlot = item != nullptr ? slot : -1;
  UpdateTexts();
}

void ForestPanePrivate::SceneSelectionChanged() {
  if (quiet) return;
  const QList<QGraphicsItem*> selected = scene->selectedItems();
  const NodeItem* item =
      selected.isEmpty() ? nullptr : qgraphicsitem_cast<NodeItem*>(selected.first());
  const int slot = item != nullptr ? item->Slot() : -1;
  if (slot == selectedSlot) return;
  selectedSlot = slot;
  UpdateTexts();
  reporting = true;
  if (q->onNodeSelected) q->onNodeSelected(slot);
  reporting = false;
}

void ForestPanePrivate::UpdateTexts() {
  const int index =
      selectedSlot < 0 ? -1 : snapshot.indexOfSlot[static_cast<std::size_t>(selectedSlot)];
  const QString information =
      index < 0 ? QString()
                : InformationLine(snapshot, index, canonical[static_cast<std::size_t>(index)]);
  infoLabel->setPlainText(information);
  stepLabel->setText(
      Text::tr("ステップ %1 / %2")
          .arg(QString::number(snapshot.step.merges), QString::number(snapshot.mergesToComplete)));
  view->setAccessibleDescription(Text::tr("根 %1 個、%2、選択: %3")
                                     .arg(QString::number(snapshot.roots.size()), stepLabel->text(),
                                          information.isEmpty() ? Text::tr("なし") : information));
}

ForestPane::ForestPane(const QString& name, QWidget* parent)
    : QWidget(parent), d_(new ForestPanePrivate(this, name)) {
  d_->Rebuild();
}

ForestPane::~ForestPane() {
  // Removing the items as the scene goes would report the selection cleared.
  QObject::disconnect(d_->scene.get(), nullptr, this, nullptr);
  delete d_;
}

ForestPane::Change ForestPane::Show(ForestSnapshot snapshot) {
  Change change;
  change.previousStep = d_->snapshot.step;
  change.places = ForestAnimation::PlacesOf(d_->items);
  const ForestSnapshot previous = std::move(d_->snapshot);
  d_->snapshot = std::move(snapshot);
  // Another file or message, not a step of the same one.
  change.sameSource = SameLeaves(previous, d_->snapshot);
  if (!change.sameSource) d_->folded.clear();
  d_->canonical = CanonicalCodesOf(d_->snapshot);
  d_->targets =
      StepTargetsFrom(d_->snapshot.step, d_->snapshot.mergesToComplete, d_->snapshot.nodes.empty());
  d_->Rebuild();
  if (!change.sameSource) {
    // A new file or message: the whole of it, whatever the zoom was.
    FitToWindow();
  } else {
    d_->ScrollToLastMerge();
  }
  return change;
}

const ForestSnapshot& ForestPane::Snapshot() const { return d_->snapshot; }

const StepTargets& ForestPane::Targets() const { return d_->targets; }

void ForestPane::StartAfresh() {
  d_->folded.clear();
  d_->Rebuild();
  FitToWindow();
}

void ForestPane::SelectSlot(int slot) {
  if (slot == d_->selectedSlot) return;
  d_->SelectQuietly(slot);
  if (NodeItem* item = d_->ItemOfSlot(d_->selectedSlot)) {
    d_->view->ensureVisible(item, kScrollMargin, kScrollMargin);
  }
}

int ForestPane::SelectedSlot() const { return d_->selectedSlot; }

bool ForestPane::Reporting() const { return d_->reporting; }

void ForestPane::HighlightPath(int slot) {
  d_->pathSlot = slot;
  d_->ApplyHighlights();
}

void ForestPane::HighlightNode(int slot) {
  d_->walkSlot = slot;
  d_->ApplyHighlights();
}

int ForestPane::HighlightedPath() const { return d_->pathSlot; }

int ForestPane::HighlightedNode() const { return d_->walkSlot; }

void ForestPane::SetMarks(const std::vector<int>& picked, const std::vector<int>& answer) {
  d_->picked = picked;
  d_->answer = answer;
  d_->ApplyHighlights();
}

QString ForestPane::StepText() const { return d_->stepLabel->text(); }

QString ForestPane::InformationText() const { return d_->infoLabel->toPlainText(); }

Orientation ForestPane::LayoutOrientation() const { return d_->orientation; }

void ForestPane::SetOrientation(Orientation orientation) {
  if (orientation == d_->orientation) return;
  d_->orientation = orientation;
  d_->Rebuild();
  d_->ScrollToLastMerge();
}

QLineEdit* ForestPane::FindField() const { return d_->findField; }

bool ForestPane::Find(const QString& text) {
  const ForestSnapshot& snapshot = d_->snapshot;
  const std::optional<FindQuery> query = ParseFindQuery(text.toStdString());
  const int index = query ? FindNode(snapshot, *query) : -1;
  if (index < 0) {
    d_->infoLabel->setPlainText(
        query ? Text::tr("「%1」に当たるノードはありません").arg(text.trimmed())
              : Text::tr("「%1」では検索できません (41, 0x41, #65, 'A', U+3082, 0101 の形で)")
                    .arg(text.trimmed()));
    return false;
  }
  // A node inside a folded subtree is shown by unfolding what hides it.
  bool unfolded = false;
  for (int up = snapshot.nodes[static_cast<std::size_t>(index)].parent; up >= 0;
       up = snapshot.nodes[static_cast<std::size_t>(up)].parent) {
    unfolded = d_->folded.erase(snapshot.nodes[static_cast<std::size_t>(up)].slot) != 0 || unfolded;
  }
  if (unfolded) d_->Rebuild();
  const int slot = snapshot.nodes[static_cast<std::size_t>(index)].slot;
  const bool changed = slot != d_->selectedSlot;
  d_->SelectQuietly(slot);
  if (NodeItem* item = d_->ItemOfSlot(slot)) d_->view->centerOn(item);
  if (changed && onNodeSelected) onNodeSelected(slot);
  return true;
}

bool ForestPane::IsFolded(int slot) const { return d_->folded.count(slot) != 0; }

void ForestPane::ToggleFold(int slot) {
  const NodeItem* item = d_->ItemOfSlot(slot);
  if (item == nullptr || item->IsLeaf()) return;
  if (d_->folded.count(slot) != 0) {
    d_->folded.erase(slot);
  } else {
    d_->folded.insert(slot);
  }
  // Keeps the view where it is: the layout does not change.
  const QPointF centre = d_->view->VisibleSceneRect().center();
  d_->Rebuild();
  d_->view->centerOn(centre);
}

double ForestPane::Zoom() const { return d_->view->transform().m11(); }

void ForestPane::SetZoom(double factor) {
  const double zoom = std::clamp(factor, kMinZoom, kMaxZoom);
  d_->view->setTransform(QTransform::fromScale(zoom, zoom));
  if (onZoomChanged) onZoomChanged();
}

void ForestPane::ZoomIn() { SetZoom(Zoom() * kZoomStep); }

void ForestPane::ZoomOut() { SetZoom(Zoom() / kZoomStep); }

// A little slack, so that rounding does not leave an action enabled that
// cannot change anything.
bool ForestPane::CanZoomIn() const { return Zoom() < kMaxZoom * 0.999; }

bool ForestPane::CanZoomOut() const { return Zoom() > kMinZoom * 1.001; }

void ForestPane::FitToWindow() {
  d_->fitPending = !isVisible();
  d_->view->fitInView(d_->scene->sceneRect(), Qt::KeepAspectRatio);
  if (Zoom() > kMaxZoom) SetZoom(kMaxZoom);
  if (onZoomChanged) onZoomChanged();
}

void ForestPane::FitToWidth() {
  // The view's width less a vertical scroll bar, which a picture taller than
  // the view then needs.
  const QGraphicsView* view = d_->view;
  const int scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
  const double available = view->width() - 2.0 * view->frameWidth() - scrollBar - 2;
  SetZoom(available / d_->scene->sceneRect().width());
  d_->ScrollToLastMerge();
}

void ForestPane::Animate(const ForestAnimation::Places& from, int durationMs) {
  d_->animation.Start(d_->items, from, durationMs);
}

ForestAnimation* ForestPane::Animation() const { return &d_->animation; }

QGraphicsView* ForestPane::View() const { return d_->view; }

QGraphicsScene* ForestPane::Scene() const { return d_->scene.get(); }

NodeItem* ForestPane::ItemOfSlot(int slot) const { return d_->ItemOfSlot(slot); }

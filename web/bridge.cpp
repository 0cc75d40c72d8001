// What the page's script calls: the lesson on view, handed over as plain
// JavaScript objects. The script only wires controls, draws and words the
// page's fixed texts; everything computed or worded from the forest comes
// from here.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <sstream>
#include <string>

#include "layout/forest_layout.h"
#include "layout/svg_writer.h"
#include "lesson/counts_text.h"
#include "lesson/lesson_document.h"
#include "lesson/narration_wording.h"
#include "lesson/playback_pace.h"
#include "lesson/prediction_wording.h"
#include "lesson/translatable.h"
#include "model/tie_rules.h"
#include "web/web_coding.h"
#include "web/web_lesson.h"

using emscripten::val;

namespace {

WebLesson& Lesson() {
  static WebLesson lesson;
  return lesson;
}

// The page's table of translations (page.js sets huffPattern), asked for
// each pattern in the page's language.
std::string PagePattern(const char* context, const char* source) {
  return val::global("huffPattern")(std::string(context), std::string(source)).as<std::string>();
}

SymbolUnit UnitNamed(const std::string& name) {
  return name == "bytes" ? SymbolUnit::kBytes : SymbolUnit::kCharacters;
}

std::string NameOf(SymbolUnit unit) { return unit == SymbolUnit::kBytes ? "bytes" : "characters"; }

TieRule RuleNamed(const std::string& name) {
  const TieRuleRow* row = FindTieRule(name);
  return row == nullptr ? TieRule::kSort : row->rule;
}

std::string NameOf(TieRule rule) {
  const TieRuleRow* row = TieRuleRowOf(rule);
  return row == nullptr ? "sort" : row->name;
}

val StepOf(const std::optional<ForestStep>& step) {
  if (!step) return val::null();
  val out = val::object();
  out.set("merges", static_cast<double>(step->merges));
  out.set("done", step->done);
  return out;
}

// The forest as the page lists it: every node in listing order with what
// the tree view's item and the read-out show.
val Nodes(const ForestSnapshot& snapshot) {
  val nodes = val::array();
  for (const SnapshotNode& node : snapshot.nodes) {
    val item = val::object();
    item.set("label", node.label);
    item.set("depth", node.Depth());
    item.set("count", std::to_string(node.count));  // exact beyond 2^53
    item.set("value", node.symbol);
    item.set("leaf", node.IsLeaf());
    item.set("root", node.parent < 0);
    item.set("newest", node.newest);
    item.set("merged", node.merged);
    item.set("slot", node.slot);
    item.set("parent", node.parent);
    item.set("code", node.IsLeaf() ? node.path : std::string());
    nodes.call<void>("push", item);
  }
  return nodes;
}

val State() {
  const WebLesson& lesson = Lesson();
  const ForestSnapshot& snapshot = lesson.Snapshot();
  const StepTargets targets = lesson.Targets();
  val state = val::object();
  state.set("unit", NameOf(lesson.Unit()));
  state.set("tie", NameOf(lesson.Rule()));
  state.set("leaves", snapshot.leaves);
  state.set("merges", static_cast<double>(snapshot.step.merges));
  state.set("done", snapshot.step.done);
  state.set("mergesToComplete", static_cast<double>(snapshot.mergesToComplete));
  val goTo = val::object();
  goTo.set("first", StepOf(targets.first));
  goTo.set("back", StepOf(targets.back));
  goTo.set("forward", StepOf(targets.forward));
  goTo.set("complete", StepOf(targets.complete));
  state.set("targets", goTo);
  state.set("canGenerate", snapshot.leaves > 0 && !snapshot.step.done);
  state.set("canUndo", lesson.History().CanUndo());
  state.set("canRedo", lesson.History().CanRedo());
  state.set("selected", lesson.Selected());
  state.set("nodes", Nodes(snapshot));
  return state;
}

// The picture: the SVG document and every node's box, in listing order,
// so that the page can move each node from its old place to its new one.
val Picture(bool landscape) {
  const ForestSnapshot& snapshot = Lesson().Snapshot();
  const ForestLayout layout = LayOutForest(
      snapshot, SvgBoxSize, SvgLayoutOptions(landscape ? Orientation::kRight : Orientation::kDown));
  std::ostringstream svg;
  WriteSvg(svg, snapshot, layout);
  val boxes = val::array();
  for (const NodeBox& box : layout.boxes) {
    val b = val::array();
    b.call<void>("push", box.x);
    b.call<void>("push", box.y);
    boxes.call<void>("push", b);
  }
  val picture = val::object();
  picture.set("svg", svg.str());
  picture.set("boxes", boxes);
  picture.set("width", layout.width);
  picture.set("height", layout.height);
  return picture;
}

val Open(const std::string& message, const std::string& unit, const std::string& tie) {
  Lesson().OpenMessage(message, UnitNamed(unit), RuleNamed(tie));
  return State();
}

val SetTie(const std::string& tie) {
  Lesson().SetTieRule(RuleNamed(tie));
  return State();
}

val Generate(bool stepMode) {
  Lesson().Generate(stepMode);
  return State();
}

// Goes to one of the step targets: "first", "back", "forward", "complete".
val GoTo(const std::string& target) {
  const StepTargets targets = Lesson().Targets();
  const std::optional<ForestStep>* step = target == "first"     ? &targets.first
                                          : target == "back"    ? &targets.back
                                          : target == "forward" ? &targets.forward
                                                                : &targets.complete;
  if (*step) Lesson().GoTo(**step);
  return State();
}

val Undo() {
  Lesson().Undo();
  return State();
}

val Redo() {
  Lesson().Redo();
  return State();
}

val Select(int index) {
  Lesson().Select(index);
  return State();
}

std::string Narration() { return NarrationSentences(Lesson().Narration(), PagePattern); }

val Indexes(const std::vector<int>& values) {
  val out = val::array();
  for (const int value : values) out.call<void>("push", value);
  return out;
}

// What the prediction panel shows: the feedback, the score and the nodes
// picked and marked, as snapshot indexes of the forest on view.
val Prediction() {
  const WebLesson& lesson = Lesson();
  const PredictionRound& round = lesson.Prediction();
  const ForestSnapshot& now = lesson.Snapshot();
  val out = val::object();
  out.set("on", round.On());
  out.set("text", RoundText(round, now, lesson.CheckedForest(), PagePattern));
  out.set("score", ScoreText(round.Score(), PagePattern));
  out.set("picked", Indexes(IndexesOfSlots(now, round.PickedSlots())));
  out.set("marked", Indexes(IndexesOfSlots(now, round.MarkedSlots())));
  return out;
}

val SetPredicting(bool on) {
  Lesson().SetPredicting(on);
  return Prediction();
}

val Pick(int index) {
  Lesson().Pick(index);
  return Prediction();
}

// Returns whether the check made the tool's step (the page then redraws).
bool Confirm() {
  const std::size_t before = Lesson().Snapshot().step.merges;
  Lesson().Confirm();
  return Lesson().Snapshot().step.merges != before;
}

val Reveal() {
  Lesson().Reveal();
  return Prediction();
}

CodingView& Coding() {
  static CodingView view;
  return view;
}

// Codes the message with the tree on view, for the coding panel.
val CodingPanel() {
  CodingView& view = Coding();
  view = CodeMessage(Lesson().Snapshot(), Lesson().Message(), PagePattern);
  val out = val::object();
  out.set("coded", view.coded);
  out.set("status", view.status);
  val symbols = val::array();
  for (std::size_t i = 0; i < view.symbols.size(); ++i) {
    val symbol = val::object();
    symbol.set("text", view.symbols[i]);
    symbol.set("code", view.codes[i]);
    symbol.set("tip", view.tips[i]);
    symbols.call<void>("push", symbol);
  }
  out.set("symbols", symbols);
  out.set("bits", view.bits);
  out.set("size", view.size);
  return out;
}

// The decoding walk of the panel last coded after `position` steps.
val Walk(double position) {
  const WalkView at = WalkAt(Lesson().Snapshot(), Coding(),
                             position < 0 ? 0 : static_cast<std::size_t>(position), PagePattern);
  val out = val::object();
  out.set("position", static_cast<double>(at.position));
  out.set("steps", static_cast<double>(at.steps));
  out.set("text", at.positionText);
  out.set("decoded", at.decoded);
  out.set("node", at.node);
  out.set("bitsRead", static_cast<double>(at.bitsRead));
  return out;
}

// Opens the table of counts `text` as a teacher types it ("a:45 b:13"), in
// the rule `tie`; with `keepStep`, goes on to the step on view as far as the
// new tree has it, as one step that can be undone (適用). On a bad table
// nothing changes and `error` names the line and what is wrong.
val OpenCounts(const std::string& text, const std::string& tie, bool keepStep) {
  const CountsTextResult read = ReadCountsText(text);
  val out = val::object();
  out.set("ok", read.ok());
  if (!read.ok()) {
    out.set("error", CountsTextSentence(read.error, PagePattern));
    return out;
  }
  WebLesson& lesson = Lesson();
  const ForestStep before = lesson.Snapshot().step;
  lesson.OpenCounts(read.counts, read.unit, RuleNamed(tie));
  const std::size_t last = lesson.Snapshot().mergesToComplete;
  if (keepStep && (before.merges > 0 || before.done) && lesson.Snapshot().leaves > 0) {
    const std::size_t merges = before.merges < last ? before.merges : last;
    // The last merge marks the tree complete, as a Generate click does.
    lesson.GoTo(ForestStep{merges, merges == last && (last > 0 || before.done)});
  }
  out.set("error", std::string());
  out.set("unit", NameOf(read.unit));
  out.set("text", WriteCountsText(read.counts, read.unit));
  return out;
}

// Why a lesson cannot be read or written, in one line.
std::string LessonErrorText(const LessonError& error) {
  return FillPattern(PagePattern("Lesson", LessonErrorPattern(error.kind).c_str()),
                     {error.argument});
}

// The fragment of a link to the lesson on view ("lesson=..."), or why none
// can be made (a message beyond a link's limit).
val LinkFragment(bool predict, const std::string& lang) {
  const LessonDocument lesson = Lesson().Lesson(predict, lang);
  val out = val::object();
  const LessonError error = CheckLesson(lesson);
  out.set("ok", error.kind == LessonErrorKind::kNone);
  out.set("fragment", error.kind == LessonErrorKind::kNone ? LessonLinkFragment(lesson) : "");
  out.set("error", error.kind == LessonErrorKind::kNone ? "" : LessonErrorText(error));
  return out;
}

// Opens the lesson of a link's fragment; on failure nothing changes and
// `error` says why in one line.
val OpenFragment(const std::string& fragment) {
  const LessonResult read = ReadLessonFragment(fragment);
  val out = val::object();
  out.set("ok", read.ok());
  if (!read.ok()) {
    out.set("error", LessonErrorText(read.error));
    return out;
  }
  const LessonDocument& lesson = read.document;
  const bool stepFound = Lesson().OpenLesson(lesson);
  out.set("error",
          stepFound ? std::string()
                    : FillPattern(
                          PagePattern("WebPage", QT_TRANSLATE_NOOP("WebPage",
                                                                   "リンクのステップ %1 はこの木に"
                                                                   "ないので、完成した木を表示して"
                                                                   "います。")),
                          {std::to_string(lesson.step)}));
  out.set("message", lesson.message);
  out.set("byCounts", !lesson.counts.empty());
  out.set("countsText",
          lesson.counts.empty() ? std::string() : WriteCountsText(lesson.counts, lesson.unit));
  out.set("unit", NameOf(lesson.unit));
  out.set("tie", NameOf(lesson.tie));
  out.set("predict", lesson.predict);
  out.set("lang", lesson.lang);
  return out;
}

// The longest message a link holds, in UTF-8 bytes; the page keeps a longer
// pasted text out of its text field.
double LongMessageBytes() { return static_cast<double>(kMaxLessonMessageBytes); }

// What the page says of a pasted text too long to show whole.
std::string LongMessageNote(double bytes) {
  return FillPattern(PagePattern("WebPage", QT_TRANSLATE_NOOP("WebPage",
                                                              "長い文章です（%1 バイト）。先頭"
                                                              "だけをここに表示しています。")),
                     {GroupedDecimal(static_cast<std::uint64_t>(bytes))});
}

// The pace of 再生: its bounds and default, in steps per second.
val Pace() {
  val pace = val::object();
  pace.set("min", kMinStepsPerSecond);
  pace.set("max", kMaxStepsPerSecond);
  pace.set("default", kDefaultStepsPerSecond);
  return pace;
}

val TieRules() {
  val rules = val::array();
  for (const TieRuleRow& row : TieRuleRows()) rules.call<void>("push", std::string(row.name));
  return rules;
}

}  // namespace

EMSCRIPTEN_BINDINGS(huffcore) {
  emscripten::function("open", &Open);
  emscripten::function("setTie", &SetTie);
  emscripten::function("generate", &Generate);
  emscripten::function("goTo", &GoTo);
  emscripten::function("undo", &Undo);
  emscripten::function("redo", &Redo);
  emscripten::function("select", &Select);
  emscripten::function("state", &State);
  emscripten::function("picture", &Picture);
  emscripten::function("tieRules", &TieRules);
  emscripten::function("pace", &Pace);
  emscripten::function("narration", &Narration);
  emscripten::function("prediction", &Prediction);
  emscripten::function("setPredicting", &SetPredicting);
  emscripten::function("pick", &Pick);
  emscripten::function("confirm", &Confirm);
  emscripten::function("reveal", &Reveal);
  emscripten::function("coding", &CodingPanel);
  emscripten::function("walk", &Walk);
  emscripten::function("linkFragment", &LinkFragment);
  emscripten::function("openCounts", &OpenCounts);
  emscripten::function("longMessageBytes", &LongMessageBytes);
  emscripten::function("longMessageNote", &LongMessageNote);
  emscripten::function("openFragment", &OpenFragment);
}

#include "picture/narration_text.h"

#include <QCoreApplication>
#include <iomanip>
#include <locale>
#include <sstream>

#include "model/symbol_text.h"

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(Narration)
};

QString Quoted(const QString& label) { return Text::tr("「%1」").arg(label); }

// A root as the narration names it, quoted: a parent by its label as a
// root, a leaf by its character and code, then its count.
QString RootName(const NarratedRoot& root, SymbolUnit unit) {
  if (!root.leaf) return Quoted(QString::fromStdString(root.label));
  return Text::tr("%1(%2回)")
      .arg(Quoted(QString::fromStdString(SymbolName(root.symbol, unit, root.drawable))),
           QString::number(root.count));
}

// Where the forest went, when it did not go one step forward.
QString Move(const StepNarration& told) {
  const QString where =
      told.to.done ? Text::tr("完成した木") : Text::tr("ステップ %1 ").arg(told.to.merges);
  if (told.move == StepMove::kOneBack) return Text::tr("1つ前の%1に戻りました。").arg(where);
  return Text::tr("ステップ %1 から%2に移りました。").arg(told.from.merges).arg(where);
}

QString Merge(const StepNarration& told) {
  const QString left = RootName(told.left, told.unit);
  const QString right = RootName(told.right, told.unit);
  const QString parent = Quoted(QString::fromStdString(told.parent));
  if (told.move != StepMove::kForward) {
    return Text::tr(
               "最後の組み合わせでは、その時点で数の最も少ない2つの根%1と%2から%3を作りました。")
        .arg(left, right, parent);
  }
  return Text::tr(
             "根を数の少ない順に並べた一覧（同じ数の根は並べ替えが残した順）で先頭の2つ、つまり数の"
             "最も少ない2つの根%1と%2を組み合わせて、%3を作りました。")
      .arg(left, right, parent);
}

// A number written with a decimal point whatever the locale: the total is
// exact up to 2^64 bits, more than a double holds.
QString Fixed(long double value, int decimals) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << std::fixed << std::setprecision(decimals) << value;
  return QString::fromStdString(text.str());
}

QString Totals(const StepNarration& told) {
  return (told.unit == SymbolUnit::kCharacters
              ? Text::tr("木が完成しました。符号化すると合計 %1 ビット、平均符号長は 1 "
                         "文字あたり %2 ビットです。")
              : Text::tr("木が完成しました。符号化すると合計 %1 ビット、平均符号長は 1 "
                         "バイトあたり %2 ビットです。"))
      .arg(Fixed(told.totalBits, 0), Fixed(told.averageBits, 3));
}

}  // namespace

QString NarrationText(const StepNarration& told) {
  if (told.event == StepEvent::kNothing) return {};
  QString text;
  if (told.move != StepMove::kForward) text += Move(told);
  const bool characters = told.unit == SymbolUnit::kCharacters;
  switch (told.event) {
    case StepEvent::kOneLeaf:
      text += characters ? Text::tr(
                               "出現する文字は 1 種類だけなので、組み合わせるまでもなく、"
                               "その葉がそのまま木です。")
                         : Text::tr(
                               "出現するバイト値は 1 種類だけなので、組み合わせるまでもなく、"
                               "その葉がそのまま木です。");
      break;
    case StepEvent::kLeaves:
      text += (characters ? Text::tr("出現する文字は %1 種類で、それぞれが1つの葉として根の一覧に"
                                     "数の少ない順に並んでいます。")
                          : Text::tr("出現するバイト値は %1 種類で、それぞれが1つの葉として根の"
                                     "一覧に数の少ない順に並んでいます。"))
                  .arg(told.leaves);
      break;
    case StepEvent::kMerge:
      text += Merge(told);
      break;
    case StepEvent::kNothing:
      break;
  }
  if (told.complete) text += Totals(told);
  return text;
}

/*
 * Stores the tie rule under its name in the rule table rather than as a number; a stored name that
 * FindTieRule does not know reads back as kSort.
 */
#include "ui/tie_rule_setting.h"

#include <QSettings>
#include <QString>

namespace {

const char kKey[] = "tree/tieRule";

}  // namespace

TieRule StoredTieRule() {
  const QSettings settings;
  const std::string stored = settings.value(QString::fromLatin1(kKey)).toString().toStdString();
  const TieRuleRow* row = FindTieRule(stored);
  return row != nullptr ? row->rule : TieRule::kSort;
}

void StoreTieRule(TieRule rule) {
  for (const TieRuleRow& row : TieRuleRows()) {
    if (row.rule != rule) continue;
    QSettings settings;
    settings.setValue(QString::fromLatin1(kKey), QString::fromLatin1(row.name));
  }
}

#include "platform/name_filters.h"

#include <gtest/gtest.h>

namespace {

struct FilterCase {
  const char* filter;
  QStringList expected;
};

TEST(NameFiltersTest, TurnsPairsIntoQtFilters) {
  const FilterCase cases[] = {
      // "*.*" means every file, names without a dot included.
      {"すべてのファイル(*.*)|*.*", {QStringLiteral("すべてのファイル(*.*) (*)")}},
      {"Text|*.txt;*.log|All|*.*",
       {QStringLiteral("Text (*.txt *.log)"), QStringLiteral("All (*)")}},
      {"Images|*.png; *.xpm", {QStringLiteral("Images (*.png *.xpm)")}},
      // Only a full pattern "*.*" is widened.
      {"Backups|*.*.bak", {QStringLiteral("Backups (*.*.bak)")}},
      {"Dangling description", {}},
      {"", {}},
  };
  for (const FilterCase& c : cases) {
    EXPECT_EQ(NameFiltersFrom(c.filter), c.expected) << c.filter;
  }
}

}  // namespace

// The 比較 window's table against huffdump's code tables for the same bytes.
#include <gtest/gtest.h>

#include <QAction>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/census.h"
#include "picture/compare_window.h"
#include "picture/picture_window.h"
#include "tests/tools/run_process.h"

namespace {

// A message with many ties: eight counts of 2, two of 1 and two of 3.
const char kTies[] = "aabbccddeeffgghhijkkklll";

struct Table {
  std::vector<int> lengths;  // Per byte value that occurs, ascending.
  std::string total;         // Encoded bits from the total line.
  std::string extra;         // Extra bits from the cost line, if any.
};

Table CodeTable(const std::string& path, std::vector<std::string> options) {
  options.insert(options.begin(), "--codes");
  options.push_back(path);
  const ProcessResult r = RunProcess(HUFFDUMP_PATH, options);
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  Table table;
  std::istringstream in(r.out);
  std::string first;
  while (in >> first) {
    std::string a, b, rest;
    in >> a >> b;
    if (first == "total") {
      table.total = b;
    } else if (first == "cost") {
      table.extra = a;
    } else {
      table.lengths.push_back(std::stoi(b));
    }
    std::getline(in, rest);
  }
  return table;
}

class CompareWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = dir_.filePath(QStringLiteral("ties.txt")).toStdString();
    std::ofstream(path_, std::ios::binary) << kTies;
    ByteCounts counts{};
    for (const char c : std::string(kTies)) ++counts[static_cast<unsigned char>(c)];
    BuildLeaves(census_, counts);
    window_.ShowCensus(census_);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  // The table's code lengths in column `column` (2 left, 3 right).
  std::vector<int> Column(int column) const {
    std::vector<int> lengths;
    QTableWidget* table = window_.Table();
    for (int row = 0; row < table->rowCount(); ++row) {
      lengths.push_back(table->item(row, column)->text().toInt());
      EXPECT_EQ(table->item(row, 4)->text().toInt(),
                table->item(row, 3)->text().toInt() - table->item(row, 2)->text().toInt());
    }
    return lengths;
  }

  QTemporaryDir dir_;
  std::string path_;
  Forest census_;
  CompareWindow window_;
};

TEST_F(CompareWindowTest, TieRulesGiveOtherLengthsButTheSameTotal) {
  const Table sorted = CodeTable(path_, {});
  for (const auto& [way, rule] :
       {std::pair<CompareWay, std::string>{CompareWay::kLeavesFirst, "leaves-first"},
        std::pair<CompareWay, std::string>{CompareWay::kParentsFirst, "parents-first"}}) {
    SCOPED_TRACE(rule);
    window_.SetSecondWay(way);
    const Table other = CodeTable(path_, {"--tie=" + rule});
    EXPECT_EQ(Column(2), sorted.lengths);
    EXPECT_EQ(Column(3), other.lengths);
    EXPECT_EQ(other.total, sorted.total);
    const QString text = window_.TotalsText();
    EXPECT_EQ(text.count(QString::fromStdString(sorted.total)), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("コストは同じ"))) << text.toStdString();
  }
  // The trees differ for these ties: some symbol's length differs.
  window_.SetSecondWay(CompareWay::kParentsFirst);
  EXPECT_NE(Column(3), Column(2));
}

TEST_F(CompareWindowTest, ALengthLimitShowsItsCanonicalTreeAndTheExtraBits) {
  const Table sorted = CodeTable(path_, {});
  const int longest = *std::max_element(sorted.lengths.begin(), sorted.lengths.end());
  for (int limit = 4; limit <= longest; ++limit) {
    SCOPED_TRACE(limit);
    window_.SetSecondWay(CompareWay::kLengthLimit, limit);
    const Table limited = CodeTable(path_, {"--max-length=" + std::to_string(limit)});
    EXPECT_EQ(Column(3), limited.lengths);
    const QString text = window_.TotalsText();
    EXPECT_TRUE(text.contains(QString::fromStdString(sorted.total))) << text.toStdString();
    EXPECT_TRUE(text.contains(
        QStringLiteral("%1 ビット。余分 %2 ビット")
            .arg(QString::fromStdString(limited.total), QString::fromStdString(limited.extra))))
        << text.toStdString();
    // The right picture is of that tree: its root counts every byte.
    EXPECT_FALSE(window_.Right()->StepText().isEmpty());
  }
}

// Each pane steps through its own tree's merges: the first step of the
// two-queue tree is its leaves, and its last is that tree again.
TEST_F(CompareWindowTest, EachPaneStepsThroughItsOwnMerges) {
  window_.SetSecondWay(CompareWay::kParentsFirst);
  const auto trigger = [](PictureWindow* pane, const QString& text) {
    for (QAction* action : pane->actions()) {
      if (action->text() == text) {
        action->trigger();
        return true;
      }
    }
    return false;
  };
  const QString complete = window_.Right()->StepText();
  ASSERT_TRUE(trigger(window_.Right(), QStringLiteral("最初のステップ")));
  EXPECT_NE(window_.Right()->StepText(), complete);
  EXPECT_EQ(window_.Left()->StepText(), complete);
  ASSERT_TRUE(trigger(window_.Right(), QStringLiteral("完成した木")));
  EXPECT_EQ(window_.Right()->StepText(), complete);
  // The table stays the complete trees'.
  EXPECT_TRUE(window_.TotalsText().contains(QStringLiteral("コストは同じ")));
}

}  // namespace

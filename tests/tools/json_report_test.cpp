#include "tools/json_report.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "model/forest.h"
#include "tests/tools/listed_model.h"

namespace {

using nlohmann::json;

json Report(const Forest& forest, const CodeTableOptions& options = {}) {
  std::ostringstream out;
  WriteJsonReport(out, forest, options);
  return json::parse(out.str());
}

std::vector<std::vector<std::string>> TsvLines(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
      const std::size_t tab = line.find('\t', start);
      fields.push_back(line.substr(start, tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    lines.push_back(fields);
  }
  return lines;
}

// "AAB": the census orders B (1) before A (2); the merge puts the first root
// on the 0 side, so B is 0 and A is 1, while canonical codes go by value.
TEST(JsonReportTest, DescribesASmallTreeInFull) {
  Forest forest;
  ListAfterClicks(forest, "AAB", -1);
  json report = Report(forest);
  const double entropy = report["totals"]["entropy"].get<double>();
  EXPECT_NEAR(entropy, 0.918295834, 1e-9);
  report["totals"].erase("entropy");
  const json expected = json::parse(R"({
    "complete": true,
    "values": [
      {"byte": 65, "count": 2, "length": 1, "code": "1", "canonical": "0",
       "limitedLength": null, "limitedCode": null},
      {"byte": 66, "count": 1, "length": 1, "code": "0", "canonical": "1",
       "limitedLength": null, "limitedCode": null}],
    "totals": {"bytes": 3, "bits": 3, "average": 1.0},
    "limited": null,
    "roots": [
      {"path": "", "count": 3, "byte": null, "children": [
        {"path": "0", "count": 1, "byte": 66, "children": []},
        {"path": "1", "count": 2, "byte": 65, "children": []}]}]
  })");
  EXPECT_EQ(report, expected) << report.dump(2);
}

// An empty file has no code, limited or not: every bit total is null, as the
// table prints no total line for it.
TEST(JsonReportTest, EmptyFileHasNoValuesNoRootsAndNoTotals) {
  Forest forest;
  ListAfterClicks(forest, "", -1);
  const json report = Report(forest, {4});
  EXPECT_EQ(report["complete"], false);
  EXPECT_EQ(report["values"], json::array());
  EXPECT_EQ(report["roots"], json::array());
  EXPECT_EQ(report["totals"], json::parse(R"({"bytes": 0, "bits": null, "average": null,
                                               "entropy": null})"));
  EXPECT_EQ(report["limited"], json::parse(R"({"maxLength": 4, "bits": null, "average": null,
      "optimalBits": null, "extraBits": null, "extraPercent": null})"));
  EXPECT_EQ(TableText(forest, {4}), "");
}

// 64-bit counts stay integers; a bit total beyond 2^64 - 1 is written as a
// floating number.
TEST(JsonReportTest, KeepsSixtyFourBitCountsExact) {
  constexpr Count k62 = Count{1} << 62;
  Forest forest;
  ListCompleteTreeOfCounts(forest, {{0x80, k62}, {0x81, k62}, {0x82, 2 * k62 - 1}});
  const json report = Report(forest, {2});
  EXPECT_EQ(report["values"][2]["count"].get<std::uint64_t>(), 2 * k62 - 1);
  EXPECT_EQ(report["totals"]["bytes"].get<std::uint64_t>(), 4 * k62 - 1);
  EXPECT_TRUE(report["totals"]["bits"].is_number_float());
  EXPECT_DOUBLE_EQ(report["totals"]["bits"].get<double>(), 3 * 9223372036854775808.0);
  EXPECT_EQ(report["limited"]["extraBits"], 0);
}

struct ReportCase {
  const char* name;
  std::function<void(Forest& forest)> list;
};

class JsonReportOf : public ::testing::TestWithParam<ReportCase> {};

// Every number and code of the TSV table is in the JSON document, under
// every kind of limit: none, the least feasible, and looser ones.
TEST_P(JsonReportOf, HoldsTheSameNumbersAsTheTsvTable) {
  Forest forest;
  GetParam().list(forest);
  std::vector<CodeTableOptions> optionsList = {{}, {LeastMaxLength(forest)}, {11}, {15}};
  for (const CodeTableOptions& options : optionsList) {
    SCOPED_TRACE(options.maxLength ? "limit " + std::to_string(*options.maxLength) : "no limit");
    const json report = Report(forest, options);
    const auto lines = TsvLines(TableText(forest, options));
    const json& values = report["values"];
    const bool limited = options.maxLength.has_value();
    ASSERT_GE(lines.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
      const std::vector<std::string>& f = lines[i];
      ASSERT_EQ(f.size(), 5u);
      const json& v = values[i];
      EXPECT_EQ(std::stoi(f[0], nullptr, 16), v["byte"].get<int>());
      EXPECT_EQ(std::stoull(f[1]), v["count"].get<std::uint64_t>());
      const json& length = limited ? v["limitedLength"] : v["length"];
      const json& code = limited ? v["limitedCode"] : v["code"];
      const json& canonical = limited ? v["limitedCode"] : v["canonical"];
      EXPECT_EQ(std::stoull(f[2]), length.get<std::uint64_t>());
      EXPECT_EQ(f[3], code.get<std::string>());
      EXPECT_EQ(f[4], canonical.is_null() ? "-" : canonical.get<std::string>());
    }

    const std::size_t rest = lines.size() - values.size();
    const json& sums = limited ? report["limited"] : report["totals"];
    if (sums["bits"].is_null()) {
      EXPECT_EQ(rest, 0u);
      EXPECT_FALSE(report["complete"].get<bool>());
      continue;
    }
    ASSERT_EQ(rest, limited ? 2u : 1u);
    const std::vector<std::string>& total = lines[values.size()];
    ASSERT_EQ(total.size(), 5u);
    EXPECT_EQ(total[0], "total");
    EXPECT_EQ(std::stoull(total[1]), report["totals"]["bytes"].get<std::uint64_t>());
    EXPECT_EQ(std::stoull(total[2]), sums["bits"].get<std::uint64_t>());
    EXPECT_NEAR(std::stod(total[3]), sums["average"].get<double>(), 5e-7);
    EXPECT_NEAR(std::stod(total[4]), report["totals"]["entropy"].get<double>(), 5e-7);
    if (limited) {
      const std::vector<std::string>& cost = lines[values.size() + 1];
      ASSERT_EQ(cost.size(), 3u);
      EXPECT_EQ(cost[0], "cost");
      EXPECT_EQ(std::stoull(cost[1]), sums["extraBits"].get<std::uint64_t>());
      EXPECT_NEAR(std::stod(cost[2]), sums["extraPercent"].get<double>(), 5e-7);
      EXPECT_EQ(sums["maxLength"], *options.maxLength);
    }
  }
}

// Checks one node object and everything under it against the forest's
// rules, and collects the leaves' paths by byte value.
void CheckNode(const json& node, const std::string& path, std::vector<std::string>& paths) {
  EXPECT_EQ(node["path"], path);
  const json& children = node["children"];
  if (children.empty()) {
    ASSERT_TRUE(node["byte"].is_number_integer()) << node.dump();
    paths[node["byte"].get<std::size_t>()] = path;
    return;
  }
  ASSERT_EQ(children.size(), 2u) << node.dump();
  EXPECT_TRUE(node["byte"].is_null());
  EXPECT_EQ(node["count"].get<std::uint64_t>(),
            children[0]["count"].get<std::uint64_t>() + children[1]["count"].get<std::uint64_t>());
  CheckNode(children[0], path + "0", paths);
  CheckNode(children[1], path + "1", paths);
}

// The roots come in RootList order with the right counts, every inner node
// has its "0" and "1" children and their count, and every leaf sits at the
// path its value's row gives as its code.
TEST_P(JsonReportOf, NestsTheForestAsTheListingShowsIt) {
  Forest forest;
  GetParam().list(forest);
  const json report = Report(forest);
  const json& roots = report["roots"];
  ASSERT_EQ(roots.size(), forest.RootList.size());
  EXPECT_EQ(report["complete"].get<bool>(), forest.RootList.size() == 1);
  std::vector<std::string> paths(256, "(none)");
  for (std::size_t i = 0; i < roots.size(); ++i) {
    EXPECT_EQ(roots[i]["count"].get<std::uint64_t>(), forest.RootList[i]->cnt);
    CheckNode(roots[i], "", paths);
  }
  for (const json& value : report["values"]) {
    EXPECT_EQ(paths[value["byte"].get<std::size_t>()], value["code"]) << value.dump();
  }
}

INSTANTIATE_TEST_SUITE_P(
    JsonReportTest, JsonReportOf,
    ::testing::Values(
        ReportCase{"Abracadabra",
                   [](Forest& forest) { ListAfterClicks(forest, "abracadabra", -1); }},
        ReportCase{"AbracadabraAfterTwoClicks",
                   [](Forest& forest) { ListAfterClicks(forest, "abracadabra", 2); }},
        ReportCase{"OneValue", [](Forest& forest) { ListAfterClicks(forest, "zzzz", -1); }},
        ReportCase{"ThisProgram", [](Forest& forest) { ListThisProgram(forest, -1); }},
        ReportCase{"ThisProgramHalfBuilt", [](Forest& forest) { ListThisProgram(forest, 100); }}),
    [](const ::testing::TestParamInfo<ReportCase>& param) { return param.param.name; });

}  // namespace

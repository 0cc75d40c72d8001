// A console reporter that also remembers each benchmark's throughput and,
// after the runs, prints a summary: every rate in GB/s and chosen ratios.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // One line of the summary: rate(numerator) / rate(denominator), by the
  // benchmarks' registered names. `aim`, when above zero, is the ratio the
  // line should reach; the summary says whether it did.
  struct Ratio {
    std::string label;
    std::string numerator;
    std::string denominator;
    double aim = 0;
  };

  explicit RatioReporter(std::vector<Ratio> ratios);

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  // What was seen of one benchmark: its label, the bytes_per_second of each
  // iteration run, and the median aggregate if repetitions produced one.
  struct Seen {
    std::string label;
    std::vector<double> rates;
    double medianAggregate = 0;
  };

  // The benchmark's rate in bytes per second, 0 when it has none.
  double RateOf(const std::string& name) const;

  std::vector<Ratio> ratios_;
  std::vector<std::string> order_;  // Names in the order they first ran.
  std::map<std::string, Seen> seen_;
};

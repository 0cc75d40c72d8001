/*
 * Collects throughput while the console reporter prints its usual table, then adds the summary
 * once all runs are over. ReportRuns files each rate under the benchmark's function name, and
 * Finalize reduces these to one rate per name through RateOf, from which the ratios are formed.
 */
#include "bench/ratio_reporter.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <utility>

namespace {

// Colours only on a terminal, as the library's own console reporter does, so
// that output saved to a file stays plain text.
benchmark::ConsoleReporter::OutputOptions ConsoleOptions() {
  return isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                               : benchmark::ConsoleReporter::OO_Tabular;
}

}  // namespace

RatioReporter::RatioReporter(std::vector<Ratio> ratios)
    : benchmark::ConsoleReporter(ConsoleOptions()), ratios_(std::move(ratios)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  benchmark::ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    const auto counter = run.counters.find("bytes_per_second");
    if (counter == run.counters.end()) continue;
    // This is the name without its arguments, so variants of one benchmark share an entry.
    const std::string& name = run.run_name.function_name;
    // The check must come before `seen_[name]`, which creates the entry.
    if (seen_.find(name) == seen_.end()) order_.push_back(name);
    Seen& seen = seen_[name];
    seen.label = run.report_label;
    if (run.run_type == Run::RT_Iteration) {
      seen.rates.push_back(counter->second.value);
    } else if (run.aggregate_name == "median") {
      // Other aggregates, such as the mean and the deviation, are passed over.
      seen.medianAggregate = counter->second.value;
    }
  }
}

// Prefers the library's median and otherwise takes its own: rates 1, 2, 3 and 10 give 2.5, the
// mean of the middle two. It sorts a copy, leaving the stored rates in run order.
double RatioReporter::RateOf(const std::string& name) const {
  const auto it = seen_.find(name);
  if (it == seen_.end()) return 0;
  const Seen& seen = it->second;
  if (seen.medianAggregate > 0) return seen.medianAggregate;
  if (seen.rates.empty()) return 0;
  std::vector<double> rates = seen.rates;
  std::sort(rates.begin(), rates.end());
  const std::size_t mid = rates.size() / 2;
  return rates.size() % 2 == 1 ? rates[mid] : (rates[mid - 1] + rates[mid]) / 2;
}

void RatioReporter::Finalize() {
  benchmark::ConsoleReporter::Finalize();
  std::ostream& out = GetOutputStream();
  char line[256];

  out << "\nThroughput (GB/s = 10^9 bytes per second; median when repeated)\n";
  for (const std::string& name : order_) {
    std::snprintf(line, sizeof line, "  %-22s %8.3f GB/s   %s\n", name.c_str(), RateOf(name) / 1e9,
                  seen_.at(name).label.c_str());
    out << line;
  }
  out << "\nRatios of throughput\n";
  for (const Ratio& ratio : ratios_) {
    const double num = RateOf(ratio.numerator);
    const double den = RateOf(ratio.denominator);
    // A rate of 0 means nothing was recorded under that name; stopping here also avoids dividing
    // by zero.
    if (num <= 0 || den <= 0) {
      std::snprintf(line, sizeof line, "  %-36s      n/a (not run)\n", ratio.label.c_str());
      out << line;
      continue;
    }
    const double value = num / den;
    std::snprintf(line, sizeof line, "  %-36s %8.3f", ratio.label.c_str(), value);
    out << line;
    // The unrounded value is compared, so 1.9996 against an aim of 2 prints as 2.000 and still
    // counts as not met.
    if (ratio.aim > 0) {
      std::snprintf(line, sizeof line, "   (aim >= %.2f: %s)", ratio.aim,
                    value >= ratio.aim ? "met" : "NOT met");
      out << line;
    }
    out << '\n';
  }
  out.flush();
}

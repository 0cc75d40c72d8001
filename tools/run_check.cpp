#include "tools/run_check.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "lesson/answer_check.h"
#include "lesson/answer_check_wording.h"
#include "tools/input_forest.h"
#include "tools/json_report.h"
#include "tools/whole_input.h"

int RunCheck(const DumpOptions& options, std::ostream& out, std::ostream& err) {
  const std::string& answerFile = *options.checkFile;
  std::vector<std::uint8_t> answerBytes;
  if (const int error = ReadWholeInput(answerFile, answerBytes); error != 0) {
    return FailOn(err, answerFile, std::strerror(error));
  }
  Forest forest;
  if (const auto failed = BuildInputForest(options, forest, err)) return *failed;

  const auto read = ReadAnswer(std::string(answerBytes.begin(), answerBytes.end()));
  if (const auto* error = std::get_if<AnswerError>(&read)) {
    return FailOn(err, answerFile, AnswerErrorText(*error, Untranslated));
  }
  const AnswerReport report = CheckAnswer(forest, std::get<std::vector<AnswerEntry>>(read));

  std::ostringstream result;
  if (options.output == DumpOutput::kJson) {
    WriteCheckJson(result, report);
  } else {
    for (const std::string& line : AnswerReportLines(report, Untranslated)) result << line << '\n';
  }
  out << result.str();
  out.flush();
  if (!out) return FailOn(err, "standard output", std::strerror(errno));
  return report.optimal ? 0 : 1;
}

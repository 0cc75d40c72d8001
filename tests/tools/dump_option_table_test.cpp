#include "tools/dump_option_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "layout/export_formats.h"
#include "model/census.h"
#include "model/forest_snapshot.h"
#include "model/generation.h"
#include "model/tie_rules.h"
#include "tools/run_dump.h"

namespace {

std::string SourceFile(const std::string& path) {
  std::ifstream in(std::string(HUFF_SOURCE_DIR) + "/" + path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The manual page with roff's escaped hyphens ("\-") as plain ones.
std::string ManPageText() {
  std::string text = SourceFile("man/huffdump.1");
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '-') continue;
    plain += text[i];
  }
  return plain;
}

bool IsNamePart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

// Whether `text` names `option` as a whole word: "--code" is not named by
// "--codes", nor "-o" by "--one-code".
bool Names(const std::string& text, const std::string& option) {
  for (std::size_t at = text.find(option); at != std::string::npos;
       at = text.find(option, at + 1)) {
    const std::size_t end = at + option.size();
    if ((at == 0 || !IsNamePart(text[at - 1])) && (end == text.size() || !IsNamePart(text[end]))) {
      return true;
    }
  }
  return false;
}

// Every spelling of every option: "--help" and "-h".
std::vector<std::string> Spellings() {
  std::vector<std::string> names;
  for (const DumpOption& option : DumpOptionTable()) {
    if (option.longName != nullptr) names.push_back(std::string("--") + option.longName);
    if (option.shortName != 0) names.push_back(std::string("-") + option.shortName);
  }
  return names;
}

TEST(DumpOptionTableTest, ManPageAndReadmeNameEveryOptionAndTieRule) {
  const std::string man = ManPageText();
  const std::string readme = SourceFile("README.md");
  for (const std::string& name : Spellings()) {
    EXPECT_TRUE(Names(man, name)) << "man/huffdump.1 does not name " << name;
    EXPECT_TRUE(Names(readme, name)) << "README.md does not name " << name;
  }
  // --tie's values come from the tie-rule rows: a new rule is told of too.
  for (const TieRuleRow& rule : TieRuleRows()) {
    EXPECT_TRUE(Names(man, rule.name)) << "man/huffdump.1 does not name --tie=" << rule.name;
    EXPECT_TRUE(Names(readme, rule.name)) << "README.md does not name --tie=" << rule.name;
  }
}

TEST(DumpOptionTableTest, NamesAreUniqueAndEveryRowCanBeGiven) {
  std::set<std::string> seen;
  for (const std::string& name : Spellings()) {
    EXPECT_TRUE(seen.insert(name).second) << name << " is in two rows";
  }
  for (const DumpOption& option : DumpOptionTable()) {
    EXPECT_NE(option.set, nullptr) << OptionName(option);
    EXPECT_FALSE(option.help.empty()) << OptionName(option);
    EXPECT_NE(option.help.back(), '\n') << OptionName(option);
  }
}

// Each row reaches getopt_long: given alone, an option is never an unknown
// one, and it asks for an argument exactly when its row names one.
TEST(DumpOptionTableTest, GetoptKnowsEveryRowAndItsArgument) {
  for (const DumpOption& option : DumpOptionTable()) {
    std::string name = OptionName(option);
    std::vector<char*> argv = {const_cast<char*>("huffdump"), name.data()};
    const auto parsed = ParseDumpOptions(static_cast<int>(argv.size()), argv.data());
    const auto* error = std::get_if<UsageError>(&parsed);
    const std::string problem = error != nullptr ? error->problem : "";
    EXPECT_EQ(problem.find("unrecognized"), std::string::npos) << name << ": " << problem;
    EXPECT_EQ(problem.find("invalid option"), std::string::npos) << name << ": " << problem;
    EXPECT_EQ(problem == "option '" + name + "' requires an argument", !option.argument.empty())
        << name << ": " << problem;
  }
}

// --help gives every row a line of its own that starts with its names,
// and keeps every line within a terminal of 80 columns.
TEST(DumpOptionTableTest, UsageStartsALineWithEveryRowAndFitsEightyColumns) {
  std::vector<std::string> lines;
  std::istringstream usage(DumpUsageText());
  for (std::string line; std::getline(usage, line);) {
    EXPECT_LE(line.size(), 79u) << line;
    lines.push_back(line);
  }
  for (const DumpOption& option : DumpOptionTable()) {
    const std::string start =
        std::string(option.alignedLong ? "      " : "  ") +
        (option.shortName != 0 ? std::string("-") + option.shortName : OptionName(option));
    bool found = false;
    for (const std::string& line : lines) {
      found = found || (line.rfind(start, 0) == 0 && Names(line, OptionName(option)));
    }
    EXPECT_TRUE(found) << OptionName(option);
  }
}

// A format that the picture can be saved in and that has a text writer is
// huffdump's option of the same name, and that option prints what the
// row's writer writes for the complete tree; a raster format is no option.
TEST(DumpOptionTableTest, EveryExportFormatWithAWriterIsAnOutput) {
  const std::string path = ::testing::TempDir() + "dump_option_table_input.txt";
  const std::string bytes = "abracadabra alakazam";
  std::ofstream(path, std::ios::binary) << bytes;
  Forest forest;
  std::FILE* stream = std::fopen(path.c_str(), "rb");
  ASSERT_NE(stream, nullptr);
  TakeCensus(forest, stream);
  ClickGenerate(forest, false);
  for (const ExportFormat& format : ExportFormats()) {
    std::string option = "--" + format.name;
    std::string file = path;
    std::vector<char*> argv = {const_cast<char*>("huffdump"), option.data(), file.data()};
    const auto parsed = ParseDumpOptions(static_cast<int>(argv.size()), argv.data());
    if (format.writer == nullptr) {
      const auto* error = std::get_if<UsageError>(&parsed);
      ASSERT_NE(error, nullptr) << option;
      EXPECT_EQ(error->problem, "unrecognized option '" + option + "'");
      continue;
    }
    const auto* options = std::get_if<DumpOptions>(&parsed);
    ASSERT_NE(options, nullptr) << option << ": " << std::get<UsageError>(parsed).problem;
    EXPECT_EQ(options->output, DumpOutput::kDocument) << option;
    EXPECT_EQ(options->document, &format) << option;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunDump(*options, out, err), 0) << option << ": " << err.str();
    std::ostringstream expected;
    format.writer(expected, TakeSnapshot(forest), Orientation::kDown);
    EXPECT_EQ(out.str(), expected.str()) << option;
    EXPECT_FALSE(format.dumpHelp.empty()) << option;
  }
  std::remove(path.c_str());
}

}  // namespace

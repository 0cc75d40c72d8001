// The names the save dialog offers and the suffix it adds to a typed name.
#include <gtest/gtest.h>

#include "platform/save_dialog.h"

namespace {

TEST(OfferedFileNameTest, DropsTheSourcesLastSuffixOnly) {
  const struct {
    const char* source;
    const char* what;
    const char* suffix;
    const char* offered;
  } cases[] = {
      {"word.txt", "tree", "svg", "word-tree.svg"},
      {"archive.tar.gz", "step3", "png", "archive.tar-step3.png"},
      {"メッセージ", "tree", "dot", "メッセージ-tree.dot"},
      // A leading dot names a hidden file, not a suffix.
      {".bashrc", "worksheet", "pdf", ".bashrc-worksheet.pdf"},
      {"", "回数", "csv", "huffman-回数.csv"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OfferedFileName(QString::fromUtf8(c.source), QString::fromUtf8(c.what),
                              QString::fromUtf8(c.suffix))
                  .toStdString(),
              c.offered)
        << c.source;
  }
}

TEST(FilterSuffixTest, IsTheFirstPatternsSuffix) {
  const struct {
    const char* filter;
    const char* suffix;
  } cases[] = {
      {"SVG 画像 (*.svg)", "svg"},
      {"Graphviz DOT (*.dot *.gv)", "dot"},
      {"PDF (*.pdf)", "pdf"},
      {"All files (*)", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FilterSuffix(QString::fromUtf8(c.filter)).toStdString(), c.suffix) << c.filter;
  }
}

}  // namespace

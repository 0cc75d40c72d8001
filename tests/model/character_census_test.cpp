// The census of characters: strict UTF-8, the records that take part in the
// sort, and forests of characters beside forests of bytes.
#include "model/character_census.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/census.h"
#include "model/generation.h"
#include "model/listing.h"
#include "model/text_sink.h"
#include "model/utf8.h"

namespace {

ByteCounts BytesOf(const std::string& text) {
  ByteCounts counts{};
  for (const char c : text) ++counts[static_cast<unsigned char>(c)];
  return counts;
}

// The listing of `forest` after `clicks` Generate clicks in step mode (-1:
// one click with step mode off), as huffdump prints it.
std::string Listing(Forest& forest, int clicks = -1) {
  if (clicks < 0) {
    ClickGenerate(forest, false);
  } else {
    for (int k = 0; k < clicks; ++k) ClickGenerate(forest, true);
  }
  std::ostringstream out;
  TextSink sink(out);
  ListRoots(forest, sink);
  return out.str();
}

// Text of ASCII only gives exactly the tree of its bytes, at every step:
// the 256 records below U+0100 stand where the byte census puts its own.
TEST(CharacterCensusTest, AsciiTextGivesTheTreeOfItsBytes) {
  const std::string texts[] = {
      "abracadabra",
      "the quick brown fox jumps over the lazy dog",
      "aaaaaaaaaabbbbbbbbbbccccccccccddddddddddeeeeeeeeee",  // Many ties.
      std::string("\x00\x01\x7f\n\t ", 6),
  };
  for (const std::string& text : texts) {
    for (int clicks : {-1, 0, 1, 3}) {
      Forest bytes;
      BuildLeaves(bytes, BytesOf(text));
      Forest characters;
      BuildCharacterLeaves(characters, CountCharacters(text));
      EXPECT_EQ(Listing(characters, clicks), Listing(bytes, clicks)) << text << " " << clicks;
      EXPECT_EQ(characters.Symbols, SymbolUnit::kCharacters);
      EXPECT_EQ(bytes.Symbols, SymbolUnit::kBytes);
    }
  }
}

// 「すもももももももものうち」: も eight times, す, の, う and ち once. The
// four single characters merge first, in the order the sort leaves them,
// then the two pairs, then も joins last as the 1-child of the root.
TEST(CharacterCensusTest, JapaneseTextHasOneLeafPerCharacter) {
  Forest forest;
  BuildCharacterLeaves(forest, CountCharacters("すもももももももものうち"));
  EXPECT_EQ(Listing(forest, 0), "[U+3046]1\n[U+3059]1\n[U+3061]1\n[U+306E]1\n[U+3082]8\n");
  EXPECT_EQ(Listing(forest),
            "[ROOT]12\n"
            "  0[NODE]4\n"
            "    00[NODE]2\n"
            "      000[U+3061]1\n"
            "      001[U+306E]1\n"
            "    01[NODE]2\n"
            "      010[U+3046]1\n"
            "      011[U+3059]1\n"
            "  1[U+3082]8\n");
}

struct CountCase {
  const char* name;
  std::string text;
  std::vector<std::pair<std::int32_t, Count>> counts;  // Every code point that occurs.
};

// The counts by code point, for texts of one, two, three and four bytes a
// character.
TEST(CharacterCensusTest, CountsEveryCharacterOnce) {
  const CountCase cases[] = {
      {"empty", "", {}},
      {"one repeated", "ももも", {{0x3082, 3}}},
      {"mixed scripts", "aéΩも", {{0x61, 1}, {0xE9, 1}, {0x3A9, 1}, {0x3082, 1}}},
      {"emoji", "😀a😀", {{0x61, 1}, {0x1F600, 2}}},
      {"highest", "\xF4\x8F\xBF\xBF", {{0x10FFFF, 1}}},
  };
  for (const CountCase& c : cases) {
    const CharacterCounts counts = CountCharacters(c.text);
    std::vector<std::pair<std::int32_t, Count>> found;
    for (std::int32_t v = 0; v < 256; ++v) {
      if (counts.low[static_cast<std::size_t>(v)] > 0) {
        found.emplace_back(v, counts.low[static_cast<std::size_t>(v)]);
      }
    }
    std::vector<std::pair<std::int32_t, Count>> high(counts.high.begin(), counts.high.end());
    std::sort(high.begin(), high.end());
    found.insert(found.end(), high.begin(), high.end());
    EXPECT_EQ(found, c.counts) << c.name;
  }
}

TEST(CharacterCensusTest, EmptyTextLeavesTheForestEmptyAndOneCharacterIsATree) {
  Forest empty;
  BuildCharacterLeaves(empty, CountCharacters(""));
  EXPECT_TRUE(empty.NodePool.empty());
  EXPECT_FALSE(RunGeneration(empty, false));

  Forest one;
  BuildCharacterLeaves(one, CountCharacters("😀😀😀"));
  EXPECT_EQ(Listing(one), "[U+1F600]3\n");
  EXPECT_TRUE(one.GenerationDone);
}

struct InvalidCase {
  const char* name;
  std::string text;
  std::uint64_t offset;  // Of the first byte of the bad sequence.
};

const InvalidCase kInvalidCases[] = {
    {"truncated at the end", "ab\xE3\x81", 2},
    {"truncated by ASCII",
     "\xE3\x81"
     "a",
     0},
    {"lone continuation byte", "x\x80y", 1},
    {"overlong two bytes", "\xC0\xAF", 0},
    {"overlong three bytes", "ab\xE0\x80\xAF", 2},
    {"overlong four bytes", "\xF0\x8F\xBF\xBF", 0},
    {"surrogate", "も\xED\xA0\x80", 3},
    {"above U+10FFFF", "\xF4\x90\x80\x80", 0},
    {"no such lead byte", "abc\xF8\x88\x80\x80\x80", 3},
};

// Every bad sequence is named by its offset, whether the text comes whole
// or a byte at a time.
TEST(CharacterCensusTest, InvalidUtf8IsNamedByItsOffset) {
  for (const InvalidCase& c : kInvalidCases) {
    try {
      CountCharacters(c.text);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const InvalidUtf8& e) {
      EXPECT_EQ(e.Offset(), c.offset) << c.name;
    }
    EXPECT_EQ(FirstInvalidUtf8(c.text), std::optional<std::size_t>(c.offset)) << c.name;

    Utf8Counter counter;
    try {
      for (const char byte : c.text) counter.Feed(std::string_view(&byte, 1));
      counter.Finish();
      ADD_FAILURE() << c.name << ": accepted in pieces";
    } catch (const InvalidUtf8& e) {
      EXPECT_EQ(e.Offset(), c.offset) << c.name << " in pieces";
    }
  }
}

// A character split between two pieces counts once, wherever the cut is.
TEST(CharacterCensusTest, PiecesMayCutACharacterAnywhere) {
  const std::string text = "aも😀é";
  const CharacterCounts whole = CountCharacters(text);
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    Utf8Counter counter;
    counter.Feed(std::string_view(text).substr(0, cut));
    counter.Feed(std::string_view(text).substr(cut));
    counter.Finish();
    EXPECT_EQ(counter.Counts().low, whole.low) << cut;
    EXPECT_EQ(counter.Counts().high, whole.high) << cut;
  }
}

TEST(CharacterCensusTest, EncodingAndDecodingAgree) {
  for (const std::int32_t value : {0x0, 0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF}) {
    const std::string text = EncodeUtf8(value);
    const std::optional<Utf8Character> c = DecodeUtf8At(text, 0);
    ASSERT_TRUE(c) << value;
    EXPECT_EQ(c->codePoint, value);
    EXPECT_EQ(c->length, text.size());
  }
}

TEST(SymbolTagTest, BytesHaveTwoDigitsAndCharactersAboveFFTheirCodePoint) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0x0A, "0A"},       {0xFF, "FF"},         {0x100, "U+0100"},
      {0x3082, "U+3082"}, {0x1F600, "U+1F600"}, {0x10FFFF, "U+10FFFF"},
  };
  for (const auto& [value, tag] : cases) EXPECT_EQ(SymbolTag(value), tag);
}

// A text of 100,000 distinct characters builds and lists its forest; a
// text of thousands completes its tree. (Each merge sorts the roots again,
// so completing 100,000 takes minutes: slow, but the same procedure.)
TEST(CharacterCensusTest, ManyDistinctCharactersBuild) {
  for (const std::int32_t distinct : {100000, 2000}) {
    CharacterCounts counts;
    for (std::int32_t k = 0; k < distinct; ++k) counts.high[0x20000 + k] = 1 + k % 7;
    Forest forest;
    BuildCharacterLeaves(forest, counts);
    ASSERT_EQ(forest.RootList.size(), static_cast<std::size_t>(distinct));
    if (distinct <= 2000) {
      ClickGenerate(forest, false);
      ASSERT_TRUE(forest.GenerationDone);
    }
    std::ostringstream out;
    TextSink sink(out);
    ListRoots(forest, sink);
    const std::string listing = out.str();
    const std::size_t items = forest.GenerationDone ? 2 * distinct - 1 : distinct;
    EXPECT_EQ(static_cast<std::size_t>(std::count(listing.begin(), listing.end(), '\n')), items);
    EXPECT_NE(listing.find("[U+20000]1\n"), std::string::npos);
  }
}

// Two forests built side by side keep to themselves: steps, listings and
// resets of one leave the other exactly as a forest built alone.
TEST(ForestTest, TwoForestsSideBySideDoNotDisturbEachOther) {
  Forest alone;
  BuildLeaves(alone, BytesOf("abracadabra"));
  const std::string expected = Listing(alone, 2);

  Forest bytes;
  Forest characters;
  BuildLeaves(bytes, BytesOf("abracadabra"));
  BuildCharacterLeaves(characters, CountCharacters("すもももももももものうち"));
  ClickGenerate(bytes, true);
  ClickGenerate(characters, false);
  Listing(characters, 0);
  ResetModel(characters);
  BuildCharacterLeaves(characters, CountCharacters("もも"));
  EXPECT_EQ(Listing(bytes, 1), expected);
  EXPECT_EQ(Listing(characters), "[U+3082]2\n");
}

}  // namespace

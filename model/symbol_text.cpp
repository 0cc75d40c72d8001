#include "model/symbol_text.h"

#include "model/listing.h"
#include "model/utf8.h"

namespace {

struct Range {
  std::int32_t first;
  std::int32_t last;
};

// Code points that draw nothing, or nothing by themselves.
constexpr Range kInvisible[] = {
    {0x0000, 0x0020},    {0x007F, 0x00A0}, {0x00AD, 0x00AD}, {0x034F, 0x034F},   {0x061C, 0x061C},
    {0x115F, 0x1160},    {0x1680, 0x1680}, {0x180B, 0x180E}, {0x2000, 0x200F},   {0x2028, 0x202F},
    {0x205F, 0x206F},    {0x3000, 0x3000}, {0x3164, 0x3164}, {0xD800, 0xF8FF},   {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF},    {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFF}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0000, 0x10FFFF},
};

}  // namespace

bool ShowsAsCharacter(std::int32_t value, SymbolUnit unit) {
  if (unit == SymbolUnit::kBytes) return value > 0x20 && value < 0x7F;
  if (value < 0 || value > 0x10FFFF) return false;
  for (const Range& range : kInvisible) {
    if (value >= range.first && value <= range.last) return false;
  }
  // Noncharacters at the end of every plane.
  return (value & 0xFFFE) != 0xFFFE;
}

std::string QuotedCharacter(std::int32_t value) { return "'" + EncodeUtf8(value) + "'"; }

std::string SymbolName(std::int32_t value, SymbolUnit unit, bool drawable) {
  std::string code = "(" + SymbolTag(value) + ")";
  if (!drawable || !ShowsAsCharacter(value, unit)) return code;
  return QuotedCharacter(value) + code;
}

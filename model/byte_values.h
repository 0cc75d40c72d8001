// The alphabet of a census of bytes, and the longest code a tree of it can
// give. The model, the coder and huffdump size their tables by these.
#pragma once

// The byte values 0 to 255: the most leaves a census of bytes can have.
constexpr int kByteValues = 256;

// The longest code a tree of byte values can give: a tree of kByteValues
// leaves is at most kByteValues - 1 levels deep. The coder's format keeps
// each code length in one byte, which holds exactly this.
constexpr int kMaxCodeLength = kByteValues - 1;

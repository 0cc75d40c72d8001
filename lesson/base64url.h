// Base64 in the URL and file name safe alphabet without padding (RFC 4648
// section 5): the form in which a lesson travels in a link's fragment,
// whose characters a browser passes on as they are.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The number of characters that `bytes` bytes encode to: ceil(bytes * 4 / 3).
std::size_t Base64UrlLength(std::size_t bytes);

// `bytes` in the alphabet A-Z a-z 0-9 '-' '_', with no '=' at the end.
std::string EncodeBase64Url(std::string_view bytes);

// The bytes that `text` encodes, or nothing unless `text` is exactly what
// EncodeBase64Url writes for some bytes: only the alphabet's characters (no
// padding, spaces or line ends), a length that is not 1 more than a multiple
// of 4 (no encoding ends with a lone character), and the unused low bits of
// the last character zero. So a link cut short or changed by hand is
// refused more often than it is read as other bytes.
std::optional<std::string> DecodeBase64Url(std::string_view text);

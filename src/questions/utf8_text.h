#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tallerion {

// The offset of the first byte that is not part of well-formed UTF-8 (overlong forms,
// surrogates and code points above U+10FFFF included), or std::nullopt if the text is valid.
std::optional<std::size_t> FindInvalidUtf8(std::string_view text);

// Whether the text holds at least one well-formed UTF-8 sequence of two or more bytes.
bool HoldsMultiByteUtf8(std::string_view text);

// The first control character (U+0000..U+001F, U+007F, U+0080..U+009F) of valid UTF-8 text.
std::optional<char32_t> FindControlCharacter(std::string_view text);

// The number of Unicode characters (code points) of valid UTF-8 text.
std::size_t CountCharacters(std::string_view text);

// The byte length of the first `characters` code points of valid UTF-8 text.
std::size_t PrefixBytes(std::string_view text, std::size_t characters);

}  // namespace tallerion

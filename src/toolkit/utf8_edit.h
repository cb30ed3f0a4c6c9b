#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tallerion {

// Character steps in well-formed UTF-8: byte offsets that never land inside a sequence.
// The next boundary after the offset (the text's end stays where it is).
std::size_t NextCharacter(std::string_view text, std::size_t offset);
// The boundary before the offset (the start stays where it is).
std::size_t PreviousCharacter(std::string_view text, std::size_t offset);

// Text made fit for a one-line box: every line break (CR LF, CR, LF, VT, FF, NEL, U+2028,
// U+2029) becomes one blank, each byte that is not part of well-formed UTF-8 becomes U+FFFD,
// NUL is dropped. Everything else is kept as it is.
std::string OneLineText(std::string_view text);

}  // namespace tallerion

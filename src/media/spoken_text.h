#pragma once

#include <string>
#include <string_view>

namespace tallerion {

// What the voice says for a text the screen shows: numbers in words as a Hungarian says them
// ("500 000 Ft" is "ötszázezer forint", "50%-ra" is "ötven százalékra"), whether their groups
// are set apart by blanks or by no-break spaces, and without the marks that only decorate
// ("<<<", ">>>", "!!!") or lay out (line breaks, runs of blanks).
std::string SpokenText(std::string_view shown);

}  // namespace tallerion

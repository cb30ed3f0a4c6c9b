#pragma once

#include <cstdint>
#include <string>

namespace tallerion {

// How a number is said in Hungarian, in words as the spelling rules write it: one word up to
// 2000 ("ezerötszáz"), groups of three figures joined by hyphens above ("egymillió-ötszázezer").
// Numbers from a thousand billió up are said figure by figure.
// A number said before what it counts (forint, százalék) ends in "két", never "kettő".
enum class NumberUse { Alone, BeforeNoun };
std::string HungarianNumber(std::uint64_t number, NumberUse use = NumberUse::Alone);

}  // namespace tallerion

#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace tallerion {

// The bounds of the draw's second stage, by group 1..4.
inline constexpr std::array<std::int16_t, 4> kDrawBounds{100, 81, 67, 99};

// Draws a slot number of the level, 10..LastSlot(level), from uniform reals in [0, 1): a group
// 1..4 first (0 draws again), then a candidate below the group's bound; a candidate outside the
// level's slots starts the whole draw again. Every slot of the level is equally likely.
int DrawSlot(int level, const std::function<double()>& uniform);

// The same draw over slots 10..last_slot, for a set with its own count per level; last_slot is
// at most 66, below the smallest bound.
int DrawSlotUpTo(int last_slot, const std::function<double()>& uniform);

}  // namespace tallerion

#pragma once

#include <span>

#include "toolkit/colour.h"

namespace tallerion {

// Relative luminance of an sRGB colour, 0 for black to 1 for white, as WCAG 2.x defines it.
double RelativeLuminance(Colour c);

// WCAG 2.x contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(Colour a, Colour b);

// The lowest ratio of a colour against any of the colours given; 21 for none.
double WorstContrast(Colour fore, std::span<const Colour> under);

// The least ratio that text must reach against what lies under it in the high-contrast look.
constexpr double kReadableContrast = 4.5;

// The colour text is drawn in for the high-contrast look: its own where it reaches the readable
// ratio against every colour under it, otherwise black or white, whichever stands out more
// against the worst of them. With nothing under it known, the text keeps its own colour.
Colour ReadableTextColour(Colour fore, std::span<const Colour> under);

}  // namespace tallerion

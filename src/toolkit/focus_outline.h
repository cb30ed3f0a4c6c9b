#pragma once

#include <cairo.h>

#include "toolkit/geometry.h"

namespace tallerion {

// The keyboard's highlight on a picture button or a text link: a gold line round a box of the
// form, edged in black so it reads on light and dark screens alike. Drawn in form twips.
void PaintFocusOutline(cairo_t* cr, Rect box);

}  // namespace tallerion

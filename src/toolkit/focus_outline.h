#pragma once

#include <cairo.h>

#include "toolkit/control.h"

namespace tallerion {

// The keyboard's highlight on a picture button or a text link: a gold line round the control's
// box, edged in black so it reads on light and dark screens alike. Drawn in form twips.
void PaintFocusOutline(cairo_t* cr, const Control& control);

}  // namespace tallerion

#pragma once

#include <cairo.h>

#include "toolkit/form.h"
#include "toolkit/picture_cache.h"

namespace tallerion {

// Paints a form into a cairo context of the given device size: letterboxed, every shape and
// every glyph drawn at the device resolution. The caret of the focused text box is drawn when
// asked: its blinking is the window's business. In the high-contrast look every text is drawn
// in a colour that stands out from what lies under it (see ReadableTextColour); where no one
// colour can on a mixed background, on a plate of the opposite colour. A control named as
// bare is painted without its text, for measuring a text against what lies under it.
void PaintForm(cairo_t* cr, const Form& form, int pixel_width, int pixel_height,
               PictureCache& pictures, bool show_caret = true, bool high_contrast = false,
               const Control* bare = nullptr);

// Paints a black window (no form is visible).
void PaintEmpty(cairo_t* cr, int pixel_width, int pixel_height);

}  // namespace tallerion

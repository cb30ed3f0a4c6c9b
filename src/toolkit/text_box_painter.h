#pragma once

#include <cairo.h>

#include "toolkit/text_box.h"

namespace tallerion {

// Paints a one-line text box in form twips: its back colour in a sunken border, its text set
// as plain text in one line, and the caret if it is to be shown; in the high-contrast look, in a
// colour that reads on its back colour. Bare, only the box is painted, without text or caret.
void PaintTextBox(cairo_t* cr, const TextBox& box, bool show_caret, bool high_contrast = false,
                  bool bare = false);

}  // namespace tallerion

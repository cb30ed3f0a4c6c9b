#pragma once

#include <cairo.h>

#include "toolkit/module_matrix.h"

namespace tallerion {

// Paints the matrix into a context whose user space is the form's twips.
void PaintMatrix(cairo_t* cr, const Matrix& matrix);

}  // namespace tallerion

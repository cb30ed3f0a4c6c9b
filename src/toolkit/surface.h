#pragma once

#include <cairo.h>

#include <memory>

namespace tallerion {

struct CairoSurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;
struct CairoContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
// A drawing context that goes with its scope, also when painting throws.
using CairoPtr = std::unique_ptr<cairo_t, CairoContextDeleter>;

}  // namespace tallerion

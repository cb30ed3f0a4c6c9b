#pragma once

#include <librsvg/rsvg.h>

#include <string>

namespace tallerion {

// librsvg, opened the first time a picture has to be drawn: a start served from the raster
// cache never maps it, nor the libraries it brings (its loading and their memory are a good part
// of a start that only copies pixels).
struct SvgLibrary {
  decltype(&rsvg_handle_new_from_stream_sync) new_from_stream_sync = nullptr;
  decltype(&rsvg_handle_get_intrinsic_size_in_pixels) intrinsic_size_in_pixels = nullptr;
  decltype(&rsvg_handle_render_document) render_document = nullptr;
  std::string version;  // "2.54.7"
};

// The library, opened once; nullptr (and one line on standard error) if it cannot be had.
const SvgLibrary* OpenSvgLibrary();

// What identifies the renderer that would draw a raster now, without opening it where that can
// be avoided: the library file the program would load (its name, size, time and inode) and
// Cairo's version. A new librsvg changes it, so a raster it did not draw is never served.
std::string SvgRendererIdentity();

}  // namespace tallerion

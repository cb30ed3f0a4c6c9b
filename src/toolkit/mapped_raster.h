#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "toolkit/raster_entry.h"
#include "toolkit/surface.h"

namespace tallerion {

// A raster whose pixels stay in its cache file: no copy of them is held. The file is mapped, so
// the raster is a Cairo surface like any other for whoever reads it whole, but the game checks
// and paints it a band of rows at a time read from the file, never through the mapping: a
// touch of a mapping can bring in the file's pages by the megabyte, as the kernel may keep a
// file in large pieces, and a full-screen raster would then lie in memory largely whole.

// The raster of an open entry file of header and payload bytes, if its key is the wanted one
// and its checksum holds (unless the caller knows it held for the file as it is); else nullptr.
// The raster keeps its own handle on the file.
SurfacePtr MapRaster(int fd, const raster_entry::Header& wanted, bool check_sum = true);

// The rows of one band of a raster; the whole height for a raster drawn in memory.
int BandRows(cairo_surface_t* raster);

// Rows [from, to) of a raster kept in its file, read into the buffer and shown as a surface of
// their own; nullptr for a raster drawn in memory, or if the file cannot be read.
SurfacePtr ReadRows(cairo_surface_t* raster, int from, int to, std::vector<unsigned char>& buffer);

}  // namespace tallerion

#pragma once

#include <cairo.h>

#include <cstdint>

#include "toolkit/raster_entry.h"
#include "toolkit/surface.h"

namespace tallerion {

// A raster used where its cache file lies in memory: no second copy of its pixels, and no pages
// cleared only to be overwritten. Read-only, as a raster is only ever a source. Its sum is
// checked from the file, not through the mapping, and it is painted a band of rows at a time,
// each band let go once used: a full-screen raster never lies in memory whole, and its pages
// come back from the page cache at the next paint.

// The raster of an open entry file of header and payload bytes, if its key is the wanted one
// and its checksum holds (unless the caller knows it held for the file as it is); else nullptr.
SurfacePtr MapRaster(int fd, const raster_entry::Header& wanted, bool check_sum = true);

// The rows of one band of a raster; the whole height for a raster drawn in memory.
int BandRows(cairo_surface_t* raster);
// Lets the memory of rows [from, to) go, for a raster mapped from the disk; else nothing.
void LetRowsGo(cairo_surface_t* raster, int from, int to);

}  // namespace tallerion

#include "toolkit/mapped_raster.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace tallerion {

namespace {

using raster_entry::Header;

// The pieces a full-screen raster is checked and painted in.
constexpr std::size_t kPieceBytes = 256 << 10;

cairo_user_data_key_t kMappingKey;

// The entry's mapping goes with the surface drawn from it; its header says how long it is.
void Unmap(void* mapping) {
  Header header{};
  std::memcpy(&header, mapping, sizeof header);
  munmap(mapping, sizeof header + header.payload_bytes);
}

// Gives back the whole pages of a read-only file mapping in [from, to): they come back from the
// page cache when touched again.
void LetPagesGo(unsigned char* mapping, std::size_t from, std::size_t to) {
  static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  from = (from + page - 1) / page * page;
  to = to / page * page;
  if (to > from)
    madvise(mapping + from, to - from, MADV_DONTNEED);
}

}  // namespace

SurfacePtr MapRaster(int fd, const Header& wanted) {
  const std::size_t payload = wanted.payload_bytes;
  void* mapping = mmap(nullptr, sizeof wanted + payload, PROT_READ, MAP_PRIVATE, fd, 0);
  if (mapping == MAP_FAILED)
    return nullptr;
  auto* bytes = static_cast<unsigned char*>(mapping);
  Header found{};
  std::memcpy(&found, bytes, sizeof found);
  bool sound = std::memcmp(&found, &wanted, raster_entry::kKeyBytes) == 0;
  if (sound) {
    raster_entry::Checksummer sum;
    for (std::size_t at = 0; at < payload; at += kPieceBytes) {
      const std::size_t piece = std::min(kPieceBytes, payload - at);
      sum.Add(bytes + sizeof found + at, piece);
      LetPagesGo(bytes, sizeof found + at, sizeof found + at + piece);
    }
    sound = sum.Value() == found.checksum;
    // The pages a piece's first touch brought in around it, besides its own.
    LetPagesGo(bytes, 0, sizeof found + payload);
  }
  SurfacePtr surface;
  if (sound) {
    surface.reset(cairo_image_surface_create_for_data(bytes + sizeof found, CAIRO_FORMAT_ARGB32,
                                                      wanted.width, wanted.height, wanted.stride));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface.get(), &kMappingKey, mapping, Unmap) !=
            CAIRO_STATUS_SUCCESS)
      surface.reset();
  }
  if (surface == nullptr)
    munmap(mapping, sizeof wanted + payload);
  return surface;
}

int BandRows(cairo_surface_t* raster) {
  const int stride = cairo_image_surface_get_stride(raster);
  const int height = cairo_image_surface_get_height(raster);
  if (cairo_surface_get_user_data(raster, &kMappingKey) == nullptr || stride <= 0)
    return height;
  return std::clamp(static_cast<int>(kPieceBytes / static_cast<std::size_t>(stride)), 1, height);
}

void LetRowsGo(cairo_surface_t* raster, int from, int to) {
  auto* mapping = static_cast<unsigned char*>(cairo_surface_get_user_data(raster, &kMappingKey));
  if (mapping == nullptr)
    return;
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(raster));
  LetPagesGo(mapping, sizeof(Header) + static_cast<std::size_t>(from) * stride,
             sizeof(Header) + static_cast<std::size_t>(to) * stride);
}

}  // namespace tallerion

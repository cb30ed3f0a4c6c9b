#include "toolkit/mapped_raster.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace tallerion {

namespace {

using raster_entry::Header;
using raster_entry::ReadAt;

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

// Whether the entry's header is the wanted one and, when asked, whether its payload's sum holds.
// Read from the file a piece at a time, not through a mapping: a touch of a mapping can bring in
// the file by the megabyte, where the kernel keeps it in large pieces.
bool Sound(int fd, const Header& wanted, bool check_sum) {
  Header found{};
  if (!ReadAt(fd, reinterpret_cast<unsigned char*>(&found), sizeof found, 0) ||
      std::memcmp(&found, &wanted, raster_entry::kKeyBytes) != 0)
    return false;
  if (!check_sum)
    return true;
  std::vector<unsigned char> piece(kPieceBytes);
  raster_entry::Checksummer sum;
  for (std::uint64_t at = 0; at < wanted.payload_bytes; at += kPieceBytes) {
    const auto bytes =
        static_cast<std::size_t>(std::min<std::uint64_t>(kPieceBytes, wanted.payload_bytes - at));
    if (!ReadAt(fd, piece.data(), bytes, static_cast<std::int64_t>(sizeof found + at)))
      return false;
    sum.Add(piece.data(), bytes);
  }
  return sum.Value() == found.checksum;
}

}  // namespace

SurfacePtr MapRaster(int fd, const Header& wanted, bool check_sum) {
  if (!Sound(fd, wanted, check_sum))
    return nullptr;
  const std::size_t length = sizeof wanted + wanted.payload_bytes;
  void* mapping = mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, 0);
  if (mapping == MAP_FAILED)
    return nullptr;
  SurfacePtr surface(cairo_image_surface_create_for_data(
      static_cast<unsigned char*>(mapping) + sizeof wanted, CAIRO_FORMAT_ARGB32, wanted.width,
      wanted.height, wanted.stride));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(surface.get(), &kMappingKey, mapping, Unmap) !=
          CAIRO_STATUS_SUCCESS) {
    munmap(mapping, length);
    return nullptr;
  }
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

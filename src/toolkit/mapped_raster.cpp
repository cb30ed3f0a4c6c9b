#include "toolkit/mapped_raster.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace tallerion {

namespace {

using raster_entry::Header;
using raster_entry::ReadAt;

// The pieces a full-screen raster is checked and painted in.
constexpr std::size_t kPieceBytes = 256 << 10;

cairo_user_data_key_t kFileKey;

// The entry's mapping and its own handle on the file; both go with the surface drawn from it.
struct EntryFile {
  void* mapping;
  std::size_t length;
  int fd;
  int stride;
};

void Release(void* data) {
  const std::unique_ptr<EntryFile> file(static_cast<EntryFile*>(data));
  munmap(file->mapping, file->length);
  close(file->fd);
}

// Whether the entry's header is the wanted one and, when asked, whether its payload's sum holds,
// read a piece at a time.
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
  auto file = std::make_unique<EntryFile>(
      EntryFile{mapping, length, fcntl(fd, F_DUPFD_CLOEXEC, 0), wanted.stride});
  if (file->fd < 0) {
    munmap(mapping, length);
    return nullptr;
  }
  SurfacePtr surface(cairo_image_surface_create_for_data(
      static_cast<unsigned char*>(mapping) + sizeof wanted, CAIRO_FORMAT_ARGB32, wanted.width,
      wanted.height, wanted.stride));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(surface.get(), &kFileKey, file.get(), Release) !=
          CAIRO_STATUS_SUCCESS) {
    Release(file.release());
    return nullptr;
  }
  file.release();
  return surface;
}

int BandRows(cairo_surface_t* raster) {
  const int stride = cairo_image_surface_get_stride(raster);
  const int height = cairo_image_surface_get_height(raster);
  if (cairo_surface_get_user_data(raster, &kFileKey) == nullptr || stride <= 0)
    return height;
  return std::clamp(static_cast<int>(kPieceBytes / static_cast<std::size_t>(stride)), 1, height);
}

SurfacePtr ReadRows(cairo_surface_t* raster, int from, int to, std::vector<unsigned char>& buffer) {
  const auto* file = static_cast<const EntryFile*>(cairo_surface_get_user_data(raster, &kFileKey));
  if (file == nullptr || from < 0 || to <= from || to > cairo_image_surface_get_height(raster))
    return nullptr;
  const auto stride = static_cast<std::size_t>(file->stride);
  const std::size_t bytes = stride * static_cast<std::size_t>(to - from);
  buffer.resize(bytes);
  if (!ReadAt(file->fd, buffer.data(), bytes,
              static_cast<std::int64_t>(sizeof(Header) + stride * static_cast<std::size_t>(from))))
    return nullptr;
  SurfacePtr rows(cairo_image_surface_create_for_data(buffer.data(), CAIRO_FORMAT_ARGB32,
                                                      cairo_image_surface_get_width(raster),
                                                      to - from, file->stride));
  if (cairo_surface_status(rows.get()) != CAIRO_STATUS_SUCCESS)
    return nullptr;
  return rows;
}

}  // namespace tallerion

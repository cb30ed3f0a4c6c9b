#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// One file of the raster cache: a header holding the whole key, then the payload (Cairo's
// premultiplied ARGB rows, or a picture's own size), whose checksum closes the header.
namespace tallerion::raster_entry {

constexpr std::size_t kRendererBytes = 32;  // SHA-256 of the renderer's identity
constexpr std::int32_t kSizeEntry = -1;     // the fit of an entry holding a picture's own size

// Everything but the checksum identifies the entry; the checksum covers the payload.
struct Header {
  char magic[8];
  std::uint8_t content[32];
  char renderer[kRendererBytes];
  std::int32_t width;
  std::int32_t height;
  std::int32_t fit;  // a RasterFit, or kSizeEntry
  std::int32_t stride;
  std::uint64_t payload_bytes;
  std::uint8_t reserved[24];  // zero; keeps the pixels 16-byte aligned after the header
  std::uint64_t checksum;
};
static_assert(sizeof(Header) == 128);
// The bytes of a header that must match the wanted key.
constexpr std::size_t kKeyBytes = offsetof(Header, checksum);

Header MakeHeader(const std::array<std::uint8_t, 32>& content, const std::string& renderer,
                  int width, int height, std::int32_t fit, int stride, std::uint64_t payload_bytes);

// The file name of the entry with this header's key.
std::string FileName(const Header& header);
bool IsEntryName(const std::string& name);

// Four independent lanes keep this near memory speed; it guards against damage, not attack:
// the folder is the user's own. Fed in pieces, each a multiple of 32 bytes but the last.
class Checksummer {
 public:
  void Add(const unsigned char* data, std::size_t bytes);
  std::uint64_t Value() const;

 private:
  std::uint64_t lanes_[4] = {1, 2, 3, 4};
  std::uint64_t tail_ = 0;
  std::uint64_t total_ = 0;
};

std::uint64_t Checksum(const unsigned char* data, std::size_t bytes);

// Reads exactly the bytes at the offset of an entry file; false on an error or a file too short.
bool ReadAt(int fd, unsigned char* to, std::size_t bytes, std::int64_t at);

}  // namespace tallerion::raster_entry

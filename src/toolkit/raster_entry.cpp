#include "toolkit/raster_entry.h"

#include <glib.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cstring>

namespace tallerion::raster_entry {

namespace {

// The format's own version is in its magic: a new layout never reads an old file.
constexpr char kMagic[8] = {'T', 'L', 'R', 'A', 'S', 'T', '1', '\n'};
constexpr std::string_view kSuffix = ".raster";
constexpr std::uint64_t kPrime = 0x9E3779B97F4A7C15ull;

std::string Hex(const unsigned char* bytes, std::size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
  return out;
}

}  // namespace

Header MakeHeader(const std::array<std::uint8_t, 32>& content, const std::string& renderer,
                  int width, int height, std::int32_t fit, int stride,
                  std::uint64_t payload_bytes) {
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  std::memcpy(header.content, content.data(), content.size());
  std::memcpy(header.renderer, renderer.data(), std::min(renderer.size(), kRendererBytes));
  header.width = width;
  header.height = height;
  header.fit = fit;
  header.stride = stride;
  header.payload_bytes = payload_bytes;
  return header;
}

std::string FileName(const Header& header) {
  GChecksum* sum = g_checksum_new(G_CHECKSUM_SHA256);
  g_checksum_update(sum, reinterpret_cast<const guchar*>(&header), offsetof(Header, stride));
  std::uint8_t digest[32];
  gsize length = sizeof digest;
  g_checksum_get_digest(sum, digest, &length);
  g_checksum_free(sum);
  return Hex(digest, 16) + std::string(kSuffix);
}

bool IsEntryName(const std::string& name) {
  return name.size() > kSuffix.size() && name.ends_with(kSuffix) && name[0] != '.';
}

void Checksummer::Add(const unsigned char* data, std::size_t bytes) {
  total_ += bytes;
  std::size_t i = 0;
  for (; i + 32 <= bytes; i += 32) {
    for (int lane = 0; lane < 4; ++lane) {
      std::uint64_t word = 0;
      std::memcpy(&word, data + i + lane * 8, 8);
      lanes_[lane] = (lanes_[lane] ^ word) * kPrime;
    }
  }
  for (; i < bytes; ++i)
    tail_ = (tail_ ^ data[i]) * kPrime;
}

std::uint64_t Checksummer::Value() const {
  std::uint64_t sum = (total_ ^ tail_) * kPrime;
  for (const std::uint64_t lane : lanes_)
    sum = (sum ^ (lane >> 29) ^ lane) * kPrime;
  return sum;
}

std::uint64_t Checksum(const unsigned char* data, std::size_t bytes) {
  Checksummer sum;
  sum.Add(data, bytes);
  return sum.Value();
}

bool ReadAt(int fd, unsigned char* to, std::size_t bytes, std::int64_t at) {
  while (bytes > 0) {
    const ssize_t got = pread(fd, to, bytes, static_cast<off_t>(at));
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0)
      return false;
    to += got;
    bytes -= static_cast<std::size_t>(got);
    at += got;
  }
  return true;
}

}  // namespace tallerion::raster_entry

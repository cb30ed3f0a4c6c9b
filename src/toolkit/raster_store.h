#pragma once

#include <cairo.h>
#include <sys/stat.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "toolkit/surface.h"

namespace tallerion {

// How a picture fills its raster: drawn keeping its proportions, centred in the size, or
// stretched on each axis to fill it.
enum class RasterFit : std::int32_t { Contain = 0, Stretch = 1 };

// What a raster is made from and how: the SVG's content, the pixel size and the fit. The
// renderer's version completes the key inside the store.
struct RasterKey {
  std::array<std::uint8_t, 32> content{};  // SHA-256 of the SVG file's bytes
  int width = 0;
  int height = 0;
  RasterFit fit = RasterFit::Contain;
};

// The SHA-256 of a picture file's bytes.
std::array<std::uint8_t, 32> ContentHash(const std::string& bytes);

// `$XDG_CACHE_HOME/tallerion`, or `~/.cache/tallerion` when the variable is unset or not an
// absolute path; nothing without a home either.
std::optional<std::filesystem::path> DefaultCacheFolder(const char* xdg_cache_home,
                                                        const char* home);

// Rasters of the pictures on disk, so a start or a screen shown again copies pixels instead of
// drawing the SVG again. One file per raster: a small header with the whole key, then Cairo's
// premultiplied ARGB rows and a checksum of them. Only an optimisation: an entry that is
// missing, damaged, foreign or another user's is a miss, and a folder that cannot be used
// leaves the store doing nothing, without a word.
class RasterStore {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // Opens (and makes) the folder; a store without a folder, or with one that is not the user's
  // own private folder, is disabled. The renderer's identity is part of every key.
  RasterStore(std::optional<std::filesystem::path> folder, std::string renderer,
              Clock clock = std::chrono::system_clock::now);
  ~RasterStore();
  RasterStore(const RasterStore&) = delete;
  RasterStore& operator=(const RasterStore&) = delete;

  bool Enabled() const { return dir_ >= 0; }

  // The raster under this key, or nullptr.
  SurfacePtr Load(const RasterKey& key);
  // Keeps an ARGB32 raster under its key, written whole or not at all.
  void Save(const RasterKey& key, cairo_surface_t* raster);

  // A picture's own size in pixels, kept beside its rasters so a warm start never parses it.
  std::optional<std::pair<double, double>> LoadSize(const std::array<std::uint8_t, 32>& content);
  void SaveSize(const std::array<std::uint8_t, 32>& content, std::pair<double, double> size);

  // Removes entries not used for 30 days, and the oldest used beyond 64 MiB in all; also
  // temporary files a stopped write left behind.
  void Tidy();

  // The file an entry of this key lives in (for tests that damage it).
  std::string FileName(const RasterKey& key) const;

  static constexpr std::uint64_t kMaxTotalBytes = 64ull << 20;
  static constexpr std::chrono::hours kUnusedFor{24 * 30};

 private:
  struct Entry {
    std::string name;
    std::uint64_t bytes = 0;
    std::chrono::system_clock::time_point used;
  };
  // The entry's file if it is a regular file of the user's own that no one else may change, of
  // exactly this many bytes; else -1.
  int OpenOwn(const std::string& name, std::uint64_t bytes, struct stat& info);
  bool ReadInto(const std::string& name, const unsigned char* header, std::size_t header_bytes,
                unsigned char* payload, std::size_t payload_bytes);
  bool Write(const std::string& name, const unsigned char* header, std::size_t header_bytes,
             const unsigned char* payload, std::size_t payload_bytes);
  // Notes the use in the file's time, for the eviction of unused entries.
  void MarkUsed(int fd, const struct stat& info);
  void MakeRoom(std::uint64_t bytes);
  std::vector<Entry> List();

  int dir_ = -1;
  std::string renderer_;
  Clock clock_;
  unsigned temp_counter_ = 0;
  // Entry files as they were when their sum was found to hold: a screen shown again does not
  // read an unchanged entry twice. Any change to a file, its bytes or its times, gives it a new
  // change time: device, inode, size and change time tell an unchanged file.
  using FileState = std::tuple<dev_t, ino_t, off_t, time_t, long>;
  std::set<FileState> checked_;
};

}  // namespace tallerion

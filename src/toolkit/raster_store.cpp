#include "toolkit/raster_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <glib.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

#include "toolkit/mapped_raster.h"
#include "toolkit/raster_entry.h"

namespace tallerion {

namespace {

using raster_entry::Checksum;
using raster_entry::Header;
using raster_entry::kKeyBytes;
using raster_entry::kSizeEntry;
using raster_entry::MakeHeader;
using raster_entry::ReadAt;

constexpr const char* kTempPrefix = ".tmp-";
// A use is written down at most once a day: a warm start stays a start that only reads.
constexpr std::chrono::hours kUseResolution{24};
// A temporary file this old belongs to a write that was stopped.
constexpr std::chrono::hours kStaleTemp{1};

// A file in the folder that is ours and no one else's to change.
bool OwnPrivateFile(const struct stat& info) {
  return S_ISREG(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 022) == 0;
}

bool WriteAll(int fd, const unsigned char* from, std::size_t bytes) {
  while (bytes > 0) {
    const ssize_t put = write(fd, from, bytes);
    if (put < 0 && errno == EINTR)
      continue;
    if (put <= 0)
      return false;
    from += put;
    bytes -= static_cast<std::size_t>(put);
  }
  return true;
}

struct FileCloser {
  int fd;
  ~FileCloser() {
    if (fd >= 0)
      close(fd);
  }
};

timespec ToTimespec(std::chrono::system_clock::time_point t) {
  const auto ns =
      std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
  return {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

std::chrono::system_clock::time_point FromStat(const struct stat& info) {
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::seconds(info.st_mtim.tv_sec) +
          std::chrono::nanoseconds(info.st_mtim.tv_nsec)));
}

// What tells a file unchanged: any write, or any change of its times, gives it a new change time.
std::tuple<dev_t, ino_t, off_t, time_t, long> StateOf(const struct stat& info) {
  return {info.st_dev, info.st_ino, info.st_size, info.st_ctim.tv_sec, info.st_ctim.tv_nsec};
}

// File systems may keep change times at a coarse grain: only one more than a second past is
// sure to move with the next change.
bool Settled(const struct stat& info) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec - info.st_ctim.tv_sec >= 2;
}

}  // namespace

std::array<std::uint8_t, 32> ContentHash(const std::string& bytes) {
  std::array<std::uint8_t, 32> digest{};
  GChecksum* sum = g_checksum_new(G_CHECKSUM_SHA256);
  g_checksum_update(sum, reinterpret_cast<const guchar*>(bytes.data()),
                    static_cast<gssize>(bytes.size()));
  gsize length = digest.size();
  g_checksum_get_digest(sum, digest.data(), &length);
  g_checksum_free(sum);
  return digest;
}

std::optional<std::filesystem::path> DefaultCacheFolder(const char* xdg_cache_home,
                                                        const char* home) {
  if (xdg_cache_home != nullptr && xdg_cache_home[0] == '/')
    return std::filesystem::path(xdg_cache_home) / "tallerion";
  if (home != nullptr && home[0] == '/')
    return std::filesystem::path(home) / ".cache" / "tallerion";
  return std::nullopt;
}

RasterStore::RasterStore(std::optional<std::filesystem::path> folder, std::string renderer,
                         Clock clock)
    : clock_(std::move(clock)) {
  const auto digest = ContentHash(renderer);
  renderer_.assign(digest.begin(), digest.end());
  if (!folder)
    return;
  std::error_code ignored;
  if (!std::filesystem::exists(*folder, ignored)) {
    // Made private, as the folders of other desktop caches are.
    const mode_t old = umask(077);
    std::filesystem::create_directories(folder->parent_path(), ignored);
    mkdir(folder->c_str(), 0700);
    umask(old);
  }
  // The folder itself, never what a link in its place points to.
  const int dir = open(folder->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir < 0)
    return;
  struct stat info {};
  if (fstat(dir, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid() ||
      (info.st_mode & 022) != 0) {
    close(dir);
    return;
  }
  dir_ = dir;
  // A file size limit must make a write fail, not end the game.
  signal(SIGXFSZ, SIG_IGN);
}

RasterStore::~RasterStore() {
  if (dir_ >= 0)
    close(dir_);
}

std::string RasterStore::FileName(const RasterKey& key) const {
  return raster_entry::FileName(MakeHeader(key.content, renderer_, key.width, key.height,
                                           static_cast<std::int32_t>(key.fit), 0, 0));
}

SurfacePtr RasterStore::Load(const RasterKey& key) {
  if (dir_ < 0 || key.width <= 0 || key.height <= 0)
    return nullptr;
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, key.width);
  const std::uint64_t payload = static_cast<std::uint64_t>(stride) * key.height;
  const Header wanted = MakeHeader(key.content, renderer_, key.width, key.height,
                                   static_cast<std::int32_t>(key.fit), stride, payload);
  struct stat info {};
  const FileCloser file{OpenOwn(FileName(key), sizeof wanted + payload, info)};
  if (file.fd < 0)
    return nullptr;
  SurfacePtr surface = MapRaster(file.fd, wanted, !checked_.contains(StateOf(info)));
  if (surface == nullptr)
    return nullptr;
  MarkUsed(file.fd, info);
  struct stat now {};
  if (fstat(file.fd, &now) == 0 && Settled(now))
    checked_.insert(StateOf(now));
  return surface;
}

void RasterStore::Save(const RasterKey& key, cairo_surface_t* raster) {
  if (dir_ < 0 || raster == nullptr ||
      cairo_image_surface_get_format(raster) != CAIRO_FORMAT_ARGB32)
    return;
  cairo_surface_flush(raster);
  const int width = cairo_image_surface_get_width(raster);
  const int height = cairo_image_surface_get_height(raster);
  const int stride = cairo_image_surface_get_stride(raster);
  if (width != key.width || height != key.height)
    return;
  const std::uint64_t payload = static_cast<std::uint64_t>(stride) * height;
  Header header = MakeHeader(key.content, renderer_, width, height,
                             static_cast<std::int32_t>(key.fit), stride, payload);
  const unsigned char* data = cairo_image_surface_get_data(raster);
  header.checksum = Checksum(data, payload);
  Write(FileName(key), reinterpret_cast<const unsigned char*>(&header), sizeof header, data,
        payload);
}

std::optional<std::pair<double, double>> RasterStore::LoadSize(
    const std::array<std::uint8_t, 32>& content) {
  if (dir_ < 0)
    return std::nullopt;
  double size[2] = {0, 0};
  const Header wanted = MakeHeader(content, renderer_, 0, 0, kSizeEntry, 0, sizeof size);
  if (!ReadInto(raster_entry::FileName(wanted), reinterpret_cast<const unsigned char*>(&wanted),
                sizeof wanted, reinterpret_cast<unsigned char*>(size), sizeof size))
    return std::nullopt;
  if (!(size[0] > 0) || !(size[1] > 0))
    return std::nullopt;
  return std::pair{size[0], size[1]};
}

void RasterStore::SaveSize(const std::array<std::uint8_t, 32>& content,
                           std::pair<double, double> size) {
  if (dir_ < 0)
    return;
  const double values[2] = {size.first, size.second};
  Header header = MakeHeader(content, renderer_, 0, 0, kSizeEntry, 0, sizeof values);
  header.checksum = Checksum(reinterpret_cast<const unsigned char*>(values), sizeof values);
  Write(raster_entry::FileName(header), reinterpret_cast<const unsigned char*>(&header),
        sizeof header, reinterpret_cast<const unsigned char*>(values), sizeof values);
}

int RasterStore::OpenOwn(const std::string& name, std::uint64_t bytes, struct stat& info) {
  const int fd = openat(dir_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return -1;
  // Another user's file, or one others may change, is never read.
  if (fstat(fd, &info) != 0 || !OwnPrivateFile(info) ||
      static_cast<std::uint64_t>(info.st_size) != bytes) {
    close(fd);
    return -1;
  }
  return fd;
}

void RasterStore::MarkUsed(int fd, const struct stat& info) {
  if (clock_() - FromStat(info) > kUseResolution) {
    const timespec now[2] = {ToTimespec(clock_()), ToTimespec(clock_())};
    futimens(fd, now);
  }
}

bool RasterStore::ReadInto(const std::string& name, const unsigned char* header,
                           std::size_t header_bytes, unsigned char* payload,
                           std::size_t payload_bytes) {
  struct stat info {};
  const FileCloser file{OpenOwn(name, header_bytes + payload_bytes, info)};
  if (file.fd < 0)
    return false;
  Header found{};
  if (header_bytes != sizeof found ||
      !ReadAt(file.fd, reinterpret_cast<unsigned char*>(&found), sizeof found, 0) ||
      std::memcmp(&found, header, kKeyBytes) != 0)
    return false;
  if (!ReadAt(file.fd, payload, payload_bytes, sizeof found) ||
      Checksum(payload, payload_bytes) != found.checksum)
    return false;
  MarkUsed(file.fd, info);
  return true;
}

bool RasterStore::Write(const std::string& name, const unsigned char* header,
                        std::size_t header_bytes, const unsigned char* payload,
                        std::size_t payload_bytes) {
  const std::uint64_t bytes = header_bytes + payload_bytes;
  if (bytes > kMaxTotalBytes)
    return false;
  MakeRoom(bytes);
  const std::string temp =
      kTempPrefix + std::to_string(getpid()) + "-" + std::to_string(++temp_counter_);
  bool written = false;
  {
    const FileCloser file{
        openat(dir_, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)};
    if (file.fd < 0)
      return false;
    const timespec now[2] = {ToTimespec(clock_()), ToTimespec(clock_())};
    written = WriteAll(file.fd, header, header_bytes) &&
              WriteAll(file.fd, payload, payload_bytes) && futimens(file.fd, now) == 0;
  }
  // Readers see the old entry or the whole new one, never a part.
  if (written && renameat(dir_, temp.c_str(), dir_, name.c_str()) == 0)
    return true;
  unlinkat(dir_, temp.c_str(), 0);
  return false;
}

std::vector<RasterStore::Entry> RasterStore::List() {
  std::vector<Entry> entries;
  const int copy = dup(dir_);
  if (copy < 0)
    return entries;
  DIR* listing = fdopendir(copy);
  if (listing == nullptr) {
    close(copy);
    return entries;
  }
  rewinddir(listing);
  while (const dirent* item = readdir(listing)) {
    const std::string name = item->d_name;
    const bool temp = name.starts_with(kTempPrefix);
    if (!temp && !raster_entry::IsEntryName(name))
      continue;
    struct stat info {};
    if (fstatat(dir_, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != geteuid())
      continue;
    entries.push_back({name, static_cast<std::uint64_t>(info.st_size), FromStat(info)});
  }
  closedir(listing);
  return entries;
}

void RasterStore::MakeRoom(std::uint64_t bytes) {
  std::vector<Entry> entries = List();
  std::erase_if(entries, [](const Entry& e) { return e.name.starts_with(kTempPrefix); });
  std::uint64_t total = bytes;
  for (const Entry& e : entries)
    total += e.bytes;
  if (total <= kMaxTotalBytes)
    return;
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.used < b.used; });
  for (const Entry& e : entries) {
    if (total <= kMaxTotalBytes)
      break;
    if (unlinkat(dir_, e.name.c_str(), 0) == 0)
      total -= e.bytes;
  }
}

void RasterStore::Tidy() {
  if (dir_ < 0)
    return;
  const auto now = clock_();
  for (const Entry& e : List()) {
    const bool temp = e.name.starts_with(kTempPrefix);
    if (now - e.used > (temp ? kStaleTemp : kUnusedFor))
      unlinkat(dir_, e.name.c_str(), 0);
  }
  MakeRoom(0);
}

}  // namespace tallerion

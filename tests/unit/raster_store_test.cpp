#include "toolkit/raster_store.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sched.h>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "support/resident_memory.h"
#include "support/temp_dir.h"
#include "toolkit/mapped_raster.h"

namespace tallerion {
namespace {

namespace fs = std::filesystem;
using std::chrono::hours;
using Time = std::chrono::system_clock::time_point;

constexpr auto kDay = hours(24);

// A clock the test moves by hand.
struct FakeClock {
  Time now = Time(std::chrono::seconds(1'800'000'000));
  RasterStore::Clock Get() {
    return [this] { return now; };
  }
};

RasterKey Key(char picture, int w, int h, RasterFit fit = RasterFit::Contain) {
  return {ContentHash(std::string(40, picture)), w, h, fit};
}

// A raster with a pattern of its own, so a swapped or damaged one cannot pass for it.
SurfacePtr Pattern(int w, int h, unsigned seed) {
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t a = (x * 7 + y * 3 + seed) & 0xFF;
      const std::uint32_t c = a * ((x + seed) & 0xFF) / 255;  // premultiplied: never above alpha
      const std::uint32_t pixel = (a << 24) | (c << 16) | ((a / 2) << 8) | (a / 3);
      std::memcpy(data + y * stride + x * 4, &pixel, 4);
    }
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

bool SamePixels(cairo_surface_t* a, cairo_surface_t* b) {
  if (a == nullptr || b == nullptr)
    return false;
  const int h = cairo_image_surface_get_height(a);
  const int stride = cairo_image_surface_get_stride(a);
  return cairo_image_surface_get_width(a) == cairo_image_surface_get_width(b) &&
         h == cairo_image_surface_get_height(b) && stride == cairo_image_surface_get_stride(b) &&
         std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b),
                     static_cast<std::size_t>(stride) * h) == 0;
}

std::uintmax_t FolderBytes(const fs::path& folder) {
  std::uintmax_t total = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    total += entry.file_size();
  return total;
}

std::size_t FileCount(const fs::path& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
    ++count;
  return count;
}

// Runs a check in a child process, for limits and mounts that must not reach the test runner.
// The check says kPassed, kFailed or kNoSetUp (the machine does not allow the set-up).
enum Outcome { kPassed = 0, kFailed = 1, kNoSetUp = 2 };
Outcome InChild(const std::function<Outcome()>& check) {
  const pid_t child = fork();
  if (child == 0)
    _exit(check());
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? static_cast<Outcome>(WEXITSTATUS(status)) : kFailed;
}

// A private mount namespace for the child, so its mounts go with it.
bool OwnMounts() {
  return unshare(CLONE_NEWNS) == 0 &&
         mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

Outcome Check(bool passed) {
  return passed ? kPassed : kFailed;
}

TEST(RasterStore, KeepsARasterAndGivesItBackOnlyForTheSameKey) {
  const testing::TempDir temp;
  RasterStore store(temp.path() / "cache", "renderer 1");
  ASSERT_TRUE(store.Enabled());
  const SurfacePtr raster = Pattern(33, 17, 5);
  store.Save(Key('a', 33, 17), raster.get());

  EXPECT_TRUE(SamePixels(store.Load(Key('a', 33, 17)).get(), raster.get()));
  EXPECT_EQ(store.Load(Key('b', 33, 17)), nullptr) << "another picture";
  EXPECT_EQ(store.Load(Key('a', 34, 17)), nullptr) << "another size";
  EXPECT_EQ(store.Load(Key('a', 33, 17, RasterFit::Stretch)), nullptr) << "another fit";
  RasterStore newer(temp.path() / "cache", "renderer 2");
  EXPECT_EQ(newer.Load(Key('a', 33, 17)), nullptr) << "a new renderer never gets an old raster";

  const auto mode = fs::status(temp.path() / "cache").permissions();
  EXPECT_EQ(mode & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

// How much of the entry's file lies in this process's memory, in KiB.
std::size_t ResidentKiB(const fs::path& file) {
  std::size_t total = 0;
  for (const auto& [path, kib] : testing::ResidentKiBByMapping())
    total += path == file.string() ? kib : 0;
  return total;
}

// A full-screen raster is checked and painted a band at a time read from its file, never
// through its mapping: a touch of that can bring in megabytes of it at once, as the kernel may
// keep the file in large pieces.
TEST(RasterStore, AStoredRasterIsReadABandAtATimeAndNeverLiesInMemoryWhole) {
  const testing::TempDir temp;
  RasterStore store(temp.path() / "cache", "renderer");
  const SurfacePtr pattern = Pattern(1440, 1080, 3);
  store.Save(Key('f', 1440, 1080), pattern.get());
  const SurfacePtr stored = store.Load(Key('f', 1440, 1080));
  ASSERT_NE(stored, nullptr);
  const fs::path file = temp.path() / "cache" / store.FileName(Key('f', 1440, 1080));
  EXPECT_EQ(ResidentKiB(file), 0u) << "checked without a touch of the mapping";

  const int band = BandRows(stored.get());
  EXPECT_LT(band, 1080);
  EXPECT_GE(band, 256 * 1024 / (1440 * 4) - 1);
  std::vector<unsigned char> buffer;
  const SurfacePtr rows = ReadRows(stored.get(), 500, 500 + band, buffer);
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(cairo_image_surface_get_height(rows.get()), band);
  const int stride = cairo_image_surface_get_stride(pattern.get());
  EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(rows.get()),
                        cairo_image_surface_get_data(pattern.get()) + 500 * stride,
                        static_cast<std::size_t>(stride) * band),
            0);
  EXPECT_EQ(ResidentKiB(file), 0u) << "read, not mapped";
  EXPECT_EQ(ReadRows(stored.get(), 1000, 1081, buffer), nullptr) << "past the last row";
  EXPECT_EQ(ReadRows(pattern.get(), 0, 10, buffer), nullptr) << "a raster drawn in memory";
}

// An entry whose sum held is not summed again while its file stays as it was; any change to it
// brings the check back.
TEST(RasterStore, AnEntryChangedAfterItsCheckIsCheckedAgain) {
  const testing::TempDir temp;
  RasterStore store(temp.path(), "renderer");
  const SurfacePtr raster = Pattern(64, 64, 4);
  store.Save(Key('a', 64, 64), raster.get());
  // Change times are trusted only once a second or two old.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  EXPECT_TRUE(SamePixels(store.Load(Key('a', 64, 64)).get(), raster.get()));
  EXPECT_TRUE(SamePixels(store.Load(Key('a', 64, 64)).get(), raster.get())) << "known sound";
  std::fstream io(temp.path() / store.FileName(Key('a', 64, 64)),
                  std::ios::in | std::ios::out | std::ios::binary);
  io.seekp(128 + 500);
  io.put('\x5A');
  io.close();
  EXPECT_EQ(store.Load(Key('a', 64, 64)), nullptr) << "a damaged pixel";
}

TEST(RasterStore, KeepsAPicturesOwnSize) {
  const testing::TempDir temp;
  RasterStore store(temp.path() / "cache", "renderer");
  const auto content = ContentHash("<svg/>");
  EXPECT_FALSE(store.LoadSize(content));
  store.SaveSize(content, {640, 480.5});
  EXPECT_EQ(store.LoadSize(content), std::make_pair(640.0, 480.5));
  EXPECT_FALSE(store.LoadSize(ContentHash("<svg></svg>")));
}

// Every kind of damage is a miss, never a picture, and the next save writes the entry anew.
TEST(RasterStore, DamagedEntriesAreIgnoredAndRewritten) {
  struct Damage {
    const char* what;
    std::function<void(const fs::path& entry, const fs::path& other)> apply;
  };
  const auto resize = [](const fs::path& file, std::intmax_t by) {
    fs::resize_file(
        file, static_cast<std::uintmax_t>(static_cast<std::intmax_t>(fs::file_size(file)) + by));
  };
  const auto poke = [](const fs::path& file, std::streamoff at) {
    std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
    io.seekg(at);
    const char byte = static_cast<char>(io.get() ^ 0x5A);
    io.seekp(at);
    io.put(byte);
  };
  const std::vector<Damage> table = {
      {"truncated", [&](const fs::path& e, const fs::path&) { resize(e, -100); }},
      {"cut to its header", [&](const fs::path& e, const fs::path&) { fs::resize_file(e, 128); }},
      {"longer than its size", [&](const fs::path& e, const fs::path&) { resize(e, 4); }},
      {"a zero-byte file", [](const fs::path& e, const fs::path&) { fs::resize_file(e, 0); }},
      {"wrong magic", [&](const fs::path& e, const fs::path&) { poke(e, 0); }},
      {"wrong width in the header", [&](const fs::path& e, const fs::path&) { poke(e, 72); }},
      {"a damaged pixel", [&](const fs::path& e, const fs::path&) { poke(e, 128 + 1000); }},
      {"another key's content under this name",
       [](const fs::path& e, const fs::path& other) {
         fs::copy_file(other, e, fs::copy_options::overwrite_existing);
       }},
      {"a folder in its place",
       [](const fs::path& e, const fs::path&) {
         fs::remove(e);
         fs::create_directory(e);
       }},
  };
  for (const Damage& damage : table) {
    SCOPED_TRACE(damage.what);
    const testing::TempDir temp;
    RasterStore store(temp.path(), "renderer");
    const SurfacePtr raster = Pattern(40, 30, 1);
    const SurfacePtr other = Pattern(40, 30, 2);
    store.Save(Key('a', 40, 30), raster.get());
    store.Save(Key('b', 40, 30), other.get());
    const fs::path entry = temp.path() / store.FileName(Key('a', 40, 30));
    damage.apply(entry, temp.path() / store.FileName(Key('b', 40, 30)));

    EXPECT_EQ(store.Load(Key('a', 40, 30)), nullptr);
    if (fs::is_directory(entry))
      fs::remove(entry);
    store.Save(Key('a', 40, 30), raster.get());
    EXPECT_TRUE(SamePixels(store.Load(Key('a', 40, 30)).get(), raster.get()));
    EXPECT_TRUE(SamePixels(store.Load(Key('b', 40, 30)).get(), other.get()));
  }
}

// Entries that others could have written are never read; links are never followed.
TEST(RasterStore, ForeignEntriesAreNeverRead) {
  const testing::TempDir temp;
  RasterStore store(temp.path(), "renderer");
  const SurfacePtr raster = Pattern(20, 20, 3);
  store.Save(Key('a', 20, 20), raster.get());
  const fs::path entry = temp.path() / store.FileName(Key('a', 20, 20));

  fs::permissions(entry, fs::perms::group_write, fs::perm_options::add);
  EXPECT_EQ(store.Load(Key('a', 20, 20)), nullptr) << "writable by the group";
  fs::permissions(entry, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_NE(store.Load(Key('a', 20, 20)), nullptr);

  // The same entry, reached through a link in the folder.
  const fs::path elsewhere = temp.path() / "elsewhere";
  fs::rename(entry, elsewhere);
  fs::create_symlink(elsewhere, entry);
  EXPECT_EQ(store.Load(Key('a', 20, 20)), nullptr) << "a link";
  fs::remove(entry);
  fs::rename(elsewhere, entry);

  if (geteuid() == 0) {
    ASSERT_EQ(chown(entry.c_str(), 65534, 65534), 0);
    EXPECT_EQ(store.Load(Key('a', 20, 20)), nullptr) << "another user's";
    // Rewritten as the user's own.
    store.Save(Key('a', 20, 20), raster.get());
    EXPECT_TRUE(SamePixels(store.Load(Key('a', 20, 20)).get(), raster.get()));
  }
}

TEST(RasterStore, AFolderThatIsNotTheUsersOwnIsNotUsed) {
  const testing::TempDir temp;
  const fs::path shared = temp.path() / "shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms::all);
  EXPECT_FALSE(RasterStore(shared, "renderer").Enabled()) << "writable by everyone";
  if (geteuid() == 0) {
    const fs::path theirs = temp.path() / "theirs";
    fs::create_directory(theirs);
    ASSERT_EQ(chown(theirs.c_str(), 65534, 65534), 0);
    EXPECT_FALSE(RasterStore(theirs, "renderer").Enabled()) << "another user's";
  }
}

TEST(RasterStore, UnusedEntriesGoAfterThirtyDays) {
  const testing::TempDir temp;
  FakeClock clock;
  RasterStore store(temp.path(), "renderer", clock.Get());
  const SurfacePtr raster = Pattern(16, 16, 4);
  store.Save(Key('a', 16, 16), raster.get());
  store.Save(Key('b', 16, 16), raster.get());
  store.SaveSize(Key('c', 0, 0).content, {10, 10});
  // A write stopped half way, long ago.
  temp.Put(".tmp-99999-1", "half");
  const Time then = clock.now - 2 * kDay;
  const timespec times[2] = {{std::chrono::system_clock::to_time_t(then), 0},
                             {std::chrono::system_clock::to_time_t(then), 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (temp.path() / ".tmp-99999-1").c_str(), times, 0), 0);

  clock.now += 20 * kDay;
  ASSERT_NE(store.Load(Key('a', 16, 16)), nullptr);  // used on day 20
  store.Tidy();
  EXPECT_FALSE(temp.Has(".tmp-99999-1"));
  EXPECT_NE(store.Load(Key('b', 16, 16)), nullptr) << "unused for 20 days only";

  clock.now += 11 * kDay;  // day 31: b was last used on day 20 too now
  store.Tidy();
  EXPECT_NE(store.Load(Key('a', 16, 16)), nullptr);
  EXPECT_NE(store.Load(Key('b', 16, 16)), nullptr);
  EXPECT_FALSE(store.LoadSize(Key('c', 0, 0).content)) << "unused since day 0";

  clock.now += 31 * kDay;
  RasterStore next_start(temp.path(), "renderer", clock.Get());
  next_start.Tidy();
  EXPECT_EQ(FileCount(temp.path()), 0u);
}

TEST(RasterStore, TheFolderStaysUnder64MiBDroppingTheLeastRecentlyUsed) {
  const testing::TempDir temp;
  FakeClock clock;
  RasterStore store(temp.path(), "renderer", clock.Get());
  // 15 MiB each: four fit, a fifth does not.
  const SurfacePtr raster = Pattern(2048, 1920, 6);
  for (char picture : {'a', 'b', 'c', 'd'}) {
    store.Save(Key(picture, 2048, 1920), raster.get());
    clock.now += 2 * kDay;
  }
  ASSERT_NE(store.Load(Key('a', 2048, 1920)), nullptr);  // now the most recently used
  clock.now += 2 * kDay;
  store.Save(Key('e', 2048, 1920), raster.get());

  EXPECT_LE(FolderBytes(temp.path()), RasterStore::kMaxTotalBytes);
  EXPECT_EQ(store.Load(Key('b', 2048, 1920)), nullptr) << "the least recently used goes";
  for (char kept : {'a', 'c', 'd', 'e'})
    EXPECT_NE(store.Load(Key(kept, 2048, 1920)), nullptr) << kept;

  // One raster larger than the whole folder is never written.
  const SurfacePtr huge = Pattern(4100, 4100, 7);
  store.Save(Key('f', 4100, 4100), huge.get());
  EXPECT_EQ(store.Load(Key('f', 4100, 4100)), nullptr);
  EXPECT_LE(FolderBytes(temp.path()), RasterStore::kMaxTotalBytes);
}

// A folder that cannot be written: the store keeps quiet, keeps nothing half written and
// serves what it can.
TEST(RasterStore, AFolderThatIsAFileOrALinkElsewhereIsNotUsed) {
  const testing::TempDir temp;
  temp.Put("file", "not a folder");
  ::testing::internal::CaptureStderr();
  RasterStore on_file(temp.path() / "file", "renderer");
  EXPECT_FALSE(on_file.Enabled());
  on_file.Save(Key('a', 8, 8), Pattern(8, 8, 1).get());
  EXPECT_EQ(on_file.Load(Key('a', 8, 8)), nullptr);
  EXPECT_EQ(temp.Get("file"), "not a folder");

  const fs::path target = temp.path() / "target";
  fs::create_directory(target);
  fs::permissions(target, fs::perms::owner_all);
  fs::create_directory_symlink(target, temp.path() / "link");
  RasterStore on_link(temp.path() / "link", "renderer");
  EXPECT_FALSE(on_link.Enabled());
  on_link.Save(Key('a', 8, 8), Pattern(8, 8, 1).get());
  EXPECT_EQ(FileCount(target), 0u);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(RasterStore, AFullDiskLeavesNoEntryAndNoTemporaryFile) {
  const testing::TempDir temp;
  const SurfacePtr raster = Pattern(300, 300, 2);
  // A file size limit (as `ulimit -f` sets) stops the write half way.
  EXPECT_EQ(InChild([&] {
              const rlimit limit{64 * 1024, 64 * 1024};
              setrlimit(RLIMIT_FSIZE, &limit);
              RasterStore store(temp.path(), "renderer");
              store.Save(Key('a', 300, 300), raster.get());
              return Check(store.Enabled() && store.Load(Key('a', 300, 300)) == nullptr);
            }),
            kPassed)
      << "the game goes on past the limit";
  EXPECT_EQ(FileCount(temp.path()), 0u);

  // A small file system that fills up.
  const Outcome full = InChild([&] {
    if (!OwnMounts() || mount("tmpfs", temp.path().c_str(), "tmpfs", 0, "size=128k,mode=0700") != 0)
      return kNoSetUp;
    RasterStore store(temp.path(), "renderer");
    store.Save(Key('a', 300, 300), raster.get());
    const SurfacePtr small = Pattern(20, 20, 3);
    store.Save(Key('b', 20, 20), small.get());
    return Check(store.Enabled() && store.Load(Key('a', 300, 300)) == nullptr &&
                 FileCount(temp.path()) == 1 &&
                 SamePixels(store.Load(Key('b', 20, 20)).get(), small.get()));
  });
  if (full == kNoSetUp)
    GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
  EXPECT_EQ(full, kPassed) << "a full tmpfs";
}

TEST(RasterStore, AReadOnlyFolderServesWhatItHasAndTakesNothing) {
  const testing::TempDir temp;
  const SurfacePtr raster = Pattern(30, 30, 8);
  RasterStore(temp.path(), "renderer").Save(Key('a', 30, 30), raster.get());
  const Outcome outcome = InChild([&] {
    if (geteuid() == 0) {
      // Permissions do not stop root: the folder is mounted read-only instead.
      if (!OwnMounts() ||
          mount(temp.path().c_str(), temp.path().c_str(), nullptr, MS_BIND, nullptr) != 0 ||
          mount(nullptr, temp.path().c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) !=
              0)
        return kNoSetUp;
    } else {
      fs::permissions(temp.path(), fs::perms::owner_read | fs::perms::owner_exec);
    }
    RasterStore store(temp.path(), "renderer");
    store.Save(Key('b', 30, 30), raster.get());
    store.Tidy();
    return Check(SamePixels(store.Load(Key('a', 30, 30)).get(), raster.get()) &&
                 store.Load(Key('b', 30, 30)) == nullptr && FileCount(temp.path()) == 1);
  });
  fs::permissions(temp.path(), fs::perms::owner_all);
  if (outcome == kNoSetUp)
    GTEST_SKIP() << "no read-only mount can be made here";
  EXPECT_EQ(outcome, kPassed);
}

TEST(RasterStore, TheFolderFollowsXdgCacheHome) {
  EXPECT_EQ(DefaultCacheFolder("/x/cache", "/home/u"), fs::path("/x/cache/tallerion"));
  EXPECT_EQ(DefaultCacheFolder(nullptr, "/home/u"), fs::path("/home/u/.cache/tallerion"));
  EXPECT_EQ(DefaultCacheFolder("relative", "/home/u"), fs::path("/home/u/.cache/tallerion"));
  EXPECT_EQ(DefaultCacheFolder("", nullptr), std::nullopt);
}

}  // namespace
}  // namespace tallerion

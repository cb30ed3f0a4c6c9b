// Every painted scene is the same, pixel for pixel, whether its pictures come from a cold raster
// cache, a warm one, or none, at the sizes of a small window, a full HD and a 4K screen.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/app.h"
#include "media/recording_sound_output.h"
#include "scratch_folder.h"
#include "screen_scenes.h"
#include "support/resident_memory.h"
#include "support/temp_dir.h"
#include "toolkit/headless_platform.h"
#include "toolkit/picture_cache.h"
#include "toolkit/raster_store.h"
#include "toolkit/renderer.h"

namespace tallerion {
namespace {

namespace fs = std::filesystem;

const fs::path kPictures = fs::path(TALLERION_GAME_DIR) / "pictures";

SurfacePtr Paint(const Form& form, int w, int h, PictureCache& pictures) {
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
  const CairoPtr cr(cairo_create(surface.get()));
  PaintForm(cr.get(), form, w, h, pictures);
  cairo_surface_flush(surface.get());
  return surface;
}

// Empty when the two are the same, else where they first differ.
std::string Difference(cairo_surface_t* expected, cairo_surface_t* actual) {
  const int w = cairo_image_surface_get_width(expected);
  const int h = cairo_image_surface_get_height(expected);
  const int stride = cairo_image_surface_get_stride(expected);
  const unsigned char* a = cairo_image_surface_get_data(expected);
  const unsigned char* b = cairo_image_surface_get_data(actual);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint32_t pa = 0;
      std::uint32_t pb = 0;
      std::memcpy(&pa, a + y * stride + x * 4, 4);
      std::memcpy(&pb, b + y * stride + x * 4, 4);
      if ((pa & 0xFFFFFF) != (pb & 0xFFFFFF))
        return "first difference at " + std::to_string(x) + "," + std::to_string(y);
    }
  }
  return "";
}

std::unique_ptr<PictureCache> WithStore(const fs::path& folder) {
  return std::make_unique<PictureCache>(kPictures,
                                        std::make_unique<RasterStore>(folder, "this renderer"));
}

class RasterCacheIdentity : public ::testing::TestWithParam<std::string> {};

TEST_P(RasterCacheIdentity, ColdWarmAndNoCachePaintTheSamePixels) {
  const tools::ScratchFolder state;
  HeadlessPlatform platform(0.0);
  RecordingSoundOutput sound(platform);
  App app(platform, sound, state.Path());
  tools::SeededRandom random(2026);
  app.UseRandomSource(random);
  const Form& form = tools::EnterScene(app, platform, GetParam());

  struct Size {
    int w, h;
  };
  for (const Size size : {Size{640, 480}, Size{1920, 1080}, Size{3840, 2160}}) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    PictureCache none(kPictures);
    const SurfacePtr expected = Paint(form, size.w, size.h, none);

    const testing::TempDir folder;
    const auto cold = WithStore(folder.path() / "cache");
    EXPECT_EQ(Difference(expected.get(), Paint(form, size.w, size.h, *cold).get()), "") << "cold";
    const auto warm = WithStore(folder.path() / "cache");
    EXPECT_EQ(Difference(expected.get(), Paint(form, size.w, size.h, *warm).get()), "") << "warm";
    // Painted from the disk a band at a time, read for the paint: no page of a raster of the
    // cache stays in the game's memory.
    for (const auto& [file, kib] : testing::ResidentKiBByMapping()) {
      if (file.starts_with((folder.path() / "cache").string())) {
        EXPECT_EQ(kib, 0u) << file;
      }
    }
    // Shown again after being hidden: the full-screen rasters come back from the disk.
    warm->ReleaseLarge();
    EXPECT_EQ(Difference(expected.get(), Paint(form, size.w, size.h, *warm).get()), "")
        << "shown again";

    if (size.w < 3840) {
      // A cache folder that cannot be used draws as no cache does.
      folder.Put("a-file", "");
      const auto unusable = WithStore(folder.path() / "a-file");
      EXPECT_EQ(Difference(expected.get(), Paint(form, size.w, size.h, *unusable).get()), "")
          << "unusable folder";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, RasterCacheIdentity, ::testing::ValuesIn(tools::SceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& scene) {
                           std::string name = scene.param;
                           for (char& c : name) {
                             if (c == ':' || c == '-')
                               c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace tallerion

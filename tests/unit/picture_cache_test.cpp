#include "toolkit/picture_cache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "support/temp_dir.h"
#include "toolkit/raster_store.h"

namespace tallerion {
namespace {

namespace fs = std::filesystem;

const fs::path kPictures = fs::path(TALLERION_GAME_DIR) / "pictures";
constexpr const char* kBackdrop = "menu-background.svg";
constexpr const char* kButton = "button-next.svg";
constexpr double kScale = 0.15;  // a 1920x1080 screen

// A screen no longer painted gives its full-screen rasters back; small ones stay.
TEST(PictureCache, LetsGoOfLargeRastersAFrameDidNotUse) {
  const testing::TempDir temp;
  PictureCache pictures(kPictures, std::make_unique<RasterStore>(temp.path(), "renderer"));
  const auto [w, h] = pictures.SizeInTwips(kBackdrop);
  ASSERT_NE(pictures.Raster(kBackdrop, kScale, w, h), nullptr);
  ASSERT_NE(pictures.FittedRaster(kButton, 80, 40), nullptr);
  pictures.EndFrame();  // both used in this frame
  const std::size_t both = pictures.HeldBytes();
  EXPECT_GE(both, 1440u * 1080u * 4u);

  ASSERT_NE(pictures.FittedRaster(kButton, 80, 40), nullptr);
  pictures.EndFrame();  // a frame without the backdrop
  EXPECT_EQ(pictures.HeldBytes(), 80u * 40u * 4u);

  // Back from the disk when it is shown again.
  EXPECT_NE(pictures.Raster(kBackdrop, kScale, w, h), nullptr);
  EXPECT_EQ(pictures.HeldBytes(), both);
  pictures.ReleaseLarge();
  EXPECT_EQ(pictures.HeldBytes(), 80u * 40u * 4u);
}

// Without a usable cache folder nothing could bring a raster back: all are kept, as before.
TEST(PictureCache, KeepsEveryRasterWithoutAUsableFolder) {
  const testing::TempDir temp;
  temp.Put("file", "");
  for (auto& pictures :
       {std::make_shared<PictureCache>(kPictures),
        std::make_shared<PictureCache>(
            kPictures, std::make_unique<RasterStore>(temp.path() / "file", "renderer"))}) {
    const auto [w, h] = pictures->SizeInTwips(kBackdrop);
    ASSERT_NE(pictures->Raster(kBackdrop, kScale, w, h), nullptr);
    const std::size_t held = pictures->HeldBytes();
    pictures->EndFrame();
    pictures->EndFrame();
    pictures->ReleaseLarge();
    EXPECT_EQ(pictures->HeldBytes(), held);
  }
}

// A warm start takes the picture's size and rasters from the disk; a changed file is a new key.
TEST(PictureCache, AWarmCacheServesSizeAndRasterAndAChangedPictureIsANewKey) {
  const testing::TempDir pictures_dir;
  const testing::TempDir cache;
  fs::copy_file(kPictures / kBackdrop, pictures_dir.path() / kBackdrop);
  {
    PictureCache cold(pictures_dir.path(), std::make_unique<RasterStore>(cache.path(), "r"));
    const auto [w, h] = cold.SizeInTwips(kBackdrop);
    ASSERT_NE(cold.Raster(kBackdrop, kScale, w, h), nullptr);
  }
  PictureCache warm(pictures_dir.path(), std::make_unique<RasterStore>(cache.path(), "r"));
  const auto [w, h] = warm.SizeInTwips(kBackdrop);
  EXPECT_EQ(std::pair(w, h), std::pair(9600, 7200));
  EXPECT_NE(warm.Raster(kBackdrop, kScale, w, h), nullptr);

  // A changed picture is a new key: never the old raster.
  pictures_dir.Put(kBackdrop, "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>");
  PictureCache changed(pictures_dir.path(), std::make_unique<RasterStore>(cache.path(), "r"));
  EXPECT_EQ(changed.SizeInTwips(kBackdrop), std::pair(150, 150));
}

// A warm start keeps no picture's file in memory; a raster of a new size reads it again, and a
// file changed in between is drawn as it is now, under its own key, never as it was.
TEST(PictureCache, AFileChangedAfterAWarmStartIsDrawnAsItIsNow) {
  const testing::TempDir pictures_dir;
  const testing::TempDir cache;
  const std::string red =
      "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
      "<rect width='20' height='10' fill='#ff0000'/></svg>";
  const std::string blue =
      "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
      "<rect width='20' height='10' fill='#0000ff'/></svg>";
  pictures_dir.Put("flag.svg", red);
  {
    PictureCache cold(pictures_dir.path(), std::make_unique<RasterStore>(cache.path(), "r"));
    ASSERT_NE(cold.FittedRaster("flag.svg", 20, 10), nullptr);
  }
  const auto centre = [](cairo_surface_t* raster) {
    cairo_surface_flush(raster);
    const unsigned char* row =
        cairo_image_surface_get_data(raster) +
        cairo_image_surface_get_stride(raster) * (cairo_image_surface_get_height(raster) / 2);
    return reinterpret_cast<const std::uint32_t*>(row)[cairo_image_surface_get_width(raster) / 2];
  };
  PictureCache warm(pictures_dir.path(), std::make_unique<RasterStore>(cache.path(), "r"));
  cairo_surface_t* known = warm.FittedRaster("flag.svg", 20, 10);
  ASSERT_NE(known, nullptr);
  EXPECT_EQ(centre(known), 0xffff0000u);
  pictures_dir.Put("flag.svg", blue);
  cairo_surface_t* larger = warm.FittedRaster("flag.svg", 40, 20);
  ASSERT_NE(larger, nullptr);
  EXPECT_EQ(centre(larger), 0xff0000ffu);
  // What was drawn went in under the new content: a start with the red picture back draws red.
  pictures_dir.Put("flag.svg", red);
  PictureCache again(pictures_dir.path(), std::make_unique<RasterStore>(cache.path(), "r"));
  cairo_surface_t* red_again = again.FittedRaster("flag.svg", 40, 20);
  ASSERT_NE(red_again, nullptr);
  EXPECT_EQ(centre(red_again), 0xffff0000u);
}

}  // namespace
}  // namespace tallerion

#include "toolkit/picture_cache.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tallerion

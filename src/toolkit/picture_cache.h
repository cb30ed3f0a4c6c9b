#pragma once

#include <cairo.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/raster_store.h"
#include "toolkit/surface.h"

namespace tallerion {

// The SVG pictures of the game, rasterised once per size, so a repaint only copies pixels. With
// a raster store the rasters are also kept on disk: a warm start neither parses nor draws any
// SVG, and the full-screen rasters of a screen no longer shown are let go, to come back from
// the disk when it is shown again. A missing or broken picture paints nothing and is reported
// once.
class PictureCache {
 public:
  // Rasters kept in memory only, for as long as the cache lives.
  explicit PictureCache(std::filesystem::path directory);
  // Rasters kept on disk too; the store is the cache's own.
  PictureCache(std::filesystem::path directory, std::unique_ptr<RasterStore> store);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The picture's own size in twips (its pixel size times 15), or 0 x 0 if it cannot be had.
  std::pair<int, int> SizeInTwips(const std::string& name);

  // The picture rendered to device pixels at the given scale (device pixels per twip), with the
  // given size in twips; nullptr if it cannot be had.
  cairo_surface_t* Raster(const std::string& name, double scale, int width_twips, int height_twips);

  // The picture stretched to exactly the given device pixels, whatever its own proportions;
  // nullptr if it cannot be had.
  cairo_surface_t* FittedRaster(const std::string& name, int pixel_width, int pixel_height);

  // The picture keeping its proportions, centred in the given device pixels; nullptr if it
  // cannot be had.
  cairo_surface_t* ContainedRaster(const std::string& name, int pixel_width, int pixel_height);

  // Rasterises pictures at their own size for the given scale ahead of their first paint.
  void Prewarm(const std::vector<std::string>& names, double scale);

  // Called after each paint of a whole frame: large rasters that this frame did not use (a
  // screen no longer shown) are let go, when the disk can give them back.
  void EndFrame();
  // Lets every large raster go, when the disk can give them back (the front screen changes).
  void ReleaseLarge();

  // How many bytes of rasters are held now.
  std::size_t HeldBytes() const;

 private:
  struct Handle;
  Handle* Load(const std::string& name);
  bool Parse(const std::string& name, Handle& handle);
  static bool ReadAgain(const std::string& path, Handle& handle);

  struct MemoryKey {
    std::string name;
    long long scale_micro;  // kFitted or kContained for a size given in device pixels
    int width;
    int height;
    auto operator<=>(const MemoryKey&) const = default;
  };
  struct Held {
    SurfacePtr surface;
    bool used = true;
  };
  // The raster of this pixel size: from memory, from the disk, or drawn (and kept on disk).
  cairo_surface_t* Get(MemoryKey key, Handle& handle, int pixel_width, int pixel_height,
                       RasterFit fit);
  SurfacePtr Render(const std::string& name, Handle& handle, int pixel_width, int pixel_height,
                    RasterFit fit);
  bool Reloadable() const { return store_ != nullptr && store_->Enabled(); }

  std::filesystem::path directory_;
  std::unique_ptr<RasterStore> store_;
  std::map<std::string, std::unique_ptr<Handle>> handles_;
  std::set<std::string> missing_;
  std::map<MemoryKey, Held> rasters_;
  long long last_scale_micro_ = 0;
  static constexpr long long kFitted = -1;
  static constexpr long long kContained = -2;
};

}  // namespace tallerion

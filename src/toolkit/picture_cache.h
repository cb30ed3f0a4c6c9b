#pragma once

#include <cairo.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tallerion {

struct CairoSurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;
struct CairoContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
// A drawing context that goes with its scope, also when painting throws.
using CairoPtr = std::unique_ptr<cairo_t, CairoContextDeleter>;

// The SVG pictures of the game, parsed once and rasterised once per screen scale, so a repaint
// only copies pixels. A missing or broken picture paints nothing and is reported once.
class PictureCache {
 public:
  explicit PictureCache(std::filesystem::path directory);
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

  // Rasterises pictures at their own size for the given scale ahead of their first paint.
  void Prewarm(const std::vector<std::string>& names, double scale);

 private:
  struct Handle;
  Handle* Load(const std::string& name);

  std::filesystem::path directory_;
  std::map<std::string, std::unique_ptr<Handle>> handles_;
  std::set<std::string> missing_;
  struct RasterKey {
    std::string name;
    long long scale_micro;  // kFitted for a picture stretched to a size in device pixels
    int width;
    int height;
    auto operator<=>(const RasterKey&) const = default;
  };
  // Draws a picture into a new raster of this pixel size, kept under the key: scaled keeping its
  // proportions, or stretched to fill the size.
  cairo_surface_t* Render(RasterKey key, Handle& handle, int pixel_width, int pixel_height,
                          bool stretch);

  std::map<RasterKey, SurfacePtr> rasters_;
  long long last_scale_micro_ = 0;
  static constexpr long long kFitted = -1;
};

}  // namespace tallerion

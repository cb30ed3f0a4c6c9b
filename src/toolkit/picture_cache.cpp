#include "toolkit/picture_cache.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <iostream>

#include "toolkit/geometry.h"
#include "toolkit/text_layout.h"

namespace tallerion {

namespace {

// One line on standard error, and the error freed.
void Report(const char* what, const std::string& name, GError* error) {
  std::cerr << "tallerion: cannot " << what << " picture " << name;
  if (error != nullptr) {
    std::cerr << ": " << error->message;
    g_error_free(error);
  }
  std::cerr << '\n';
}

}  // namespace

struct PictureCache::Handle {
  std::unique_ptr<RsvgHandle, GObjectDeleter> svg;
  double width_pixels = 0;
  double height_pixels = 0;
};

PictureCache::PictureCache(std::filesystem::path directory) : directory_(std::move(directory)) {}

PictureCache::~PictureCache() = default;

PictureCache::Handle* PictureCache::Load(const std::string& name) {
  if (name.empty() || missing_.contains(name))
    return nullptr;
  if (const auto it = handles_.find(name); it != handles_.end())
    return it->second.get();

  const auto path = directory_ / name;
  GError* error = nullptr;
  std::unique_ptr<RsvgHandle, GObjectDeleter> svg(rsvg_handle_new_from_file(path.c_str(), &error));
  gdouble width = 0;
  gdouble height = 0;
  if (svg == nullptr || !rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &width, &height) ||
      width <= 0 || height <= 0) {
    Report("load", path.string(), error);
    missing_.insert(name);
    return nullptr;
  }
  auto handle = std::make_unique<Handle>();
  handle->svg = std::move(svg);
  handle->width_pixels = width;
  handle->height_pixels = height;
  Handle* raw = handle.get();
  handles_.emplace(name, std::move(handle));
  return raw;
}

std::pair<int, int> PictureCache::SizeInTwips(const std::string& name) {
  const Handle* handle = Load(name);
  if (handle == nullptr)
    return {0, 0};
  return {static_cast<int>(std::lround(handle->width_pixels * kTwipsPerPixel)),
          static_cast<int>(std::lround(handle->height_pixels * kTwipsPerPixel))};
}

cairo_surface_t* PictureCache::Raster(const std::string& name, double scale, int width_twips,
                                      int height_twips) {
  Handle* handle = Load(name);
  if (handle == nullptr || width_twips <= 0 || height_twips <= 0)
    return nullptr;
  RasterKey key{name, std::llround(scale * 1e6), width_twips, height_twips};
  // Rasters of an earlier window size will not be used again.
  if (key.scale_micro != last_scale_micro_) {
    rasters_.clear();
    last_scale_micro_ = key.scale_micro;
  }
  if (const auto it = rasters_.find(key); it != rasters_.end())
    return it->second.get();

  const int w = std::max(1, static_cast<int>(std::lround(width_twips * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(height_twips * scale)));
  return Render(std::move(key), *handle, w, h, false);
}

cairo_surface_t* PictureCache::FittedRaster(const std::string& name, int pixel_width,
                                            int pixel_height) {
  Handle* handle = Load(name);
  if (handle == nullptr || pixel_width <= 0 || pixel_height <= 0)
    return nullptr;
  RasterKey key{name, kFitted, pixel_width, pixel_height};
  if (const auto it = rasters_.find(key); it != rasters_.end())
    return it->second.get();

  return Render(std::move(key), *handle, pixel_width, pixel_height, true);
}

cairo_surface_t* PictureCache::Render(RasterKey key, Handle& handle, int pixel_width,
                                      int pixel_height, bool stretch) {
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixel_width, pixel_height));
  const CairoPtr context(cairo_create(surface.get()));
  cairo_t* cr = context.get();
  RsvgRectangle viewport{0, 0, static_cast<double>(pixel_width), static_cast<double>(pixel_height)};
  if (stretch) {
    // Scaled on each axis on its own: a document renders keeping its proportions.
    cairo_scale(cr, pixel_width / handle.width_pixels, pixel_height / handle.height_pixels);
    viewport = {0, 0, handle.width_pixels, handle.height_pixels};
  }
  GError* error = nullptr;
  if (!rsvg_handle_render_document(handle.svg.get(), cr, &viewport, &error)) {
    Report("draw", key.name, error);
  }
  cairo_surface_t* raw = surface.get();
  rasters_.emplace(std::move(key), std::move(surface));
  return raw;
}

void PictureCache::Prewarm(const std::vector<std::string>& names, double scale) {
  for (const std::string& name : names) {
    const auto [w, h] = SizeInTwips(name);
    Raster(name, scale, w, h);
  }
}

}  // namespace tallerion

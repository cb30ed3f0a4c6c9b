#include <cstdint>
#include <utility>
#include <vector>

#include "toolkit/mapped_raster.h"
#include "toolkit/sdl_platform.h"

// The window's icon: an SVG picture rendered to a square of pixels, through the picture cache.
// Without it the window keeps the window system's default icon; the game goes on.
namespace tallerion {

namespace {

constexpr int kIconPixels = 128;

struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// Cairo keeps colours multiplied by their alpha; SDL wants them straight.
void Unpremultiply(cairo_surface_t* surface) {
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < kIconPixels; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < kIconPixels; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      if (a == 0 || a == 255)
        continue;
      const auto straight = [a](std::uint32_t c) { return (c * 255 + a / 2) / a; };
      row[x] = (a << 24) | (straight((p >> 16) & 0xFF) << 16) | (straight((p >> 8) & 0xFF) << 8) |
               straight(p & 0xFF);
    }
  }
}

}  // namespace

void SdlPlatform::ApplyWindowIcon() {
  const std::string name = std::exchange(icon_, {});
  cairo_surface_t* raster = pictures_.ContainedRaster(name, kIconPixels, kIconPixels);
  if (raster == nullptr)
    return;
  // A copy: the raster stays as the picture cache holds it. One kept in its cache file is read
  // from it, as a paint reads it, so none of the file stays mapped in.
  std::vector<unsigned char> buffer;
  const SurfacePtr read = ReadRows(raster, 0, cairo_image_surface_get_height(raster), buffer);
  SurfacePtr pixels(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kIconPixels, kIconPixels));
  {
    const CairoPtr context(cairo_create(pixels.get()));
    cairo_set_source_surface(context.get(), read != nullptr ? read.get() : raster, 0, 0);
    cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(context.get());
  }
  cairo_surface_flush(pixels.get());
  Unpremultiply(pixels.get());
  std::unique_ptr<SDL_Surface, SdlSurfaceDeleter> icon(SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(pixels.get()), kIconPixels, kIconPixels, 32,
      cairo_image_surface_get_stride(pixels.get()), SDL_PIXELFORMAT_ARGB8888));
  if (icon != nullptr)
    SDL_SetWindowIcon(window_, icon.get());
}

}  // namespace tallerion

#include <librsvg/rsvg.h>

#include <cstdint>
#include <iostream>

#include "toolkit/sdl_platform.h"
#include "toolkit/text_layout.h"

// The window's icon: an SVG picture rendered once to a square of pixels. Without it the window
// keeps the window system's default icon; the game goes on.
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

void SdlPlatform::SetWindowIcon(const std::filesystem::path& svg) {
  GError* error = nullptr;
  std::unique_ptr<RsvgHandle, GObjectDeleter> handle(
      rsvg_handle_new_from_file(svg.c_str(), &error));
  if (handle == nullptr) {
    std::cerr << "tallerion: cannot load the window icon " << svg.string() << ": "
              << (error != nullptr ? error->message : "unknown error") << '\n';
    if (error != nullptr)
      g_error_free(error);
    return;
  }
  SurfacePtr pixels(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kIconPixels, kIconPixels));
  // The picture keeps its proportions, centred in the square.
  const RsvgRectangle square{0, 0, kIconPixels, kIconPixels};
  const bool drawn = rsvg_handle_render_document(
      handle.get(), CairoPtr(cairo_create(pixels.get())).get(), &square, &error);
  if (!drawn) {
    if (error != nullptr)
      g_error_free(error);
    return;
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

#pragma once

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "toolkit/colour.h"
#include "toolkit/form.h"
#include "toolkit/picture_cache.h"
#include "toolkit/renderer.h"
#include "toolkit/viewport.h"

namespace tallerion::testing {

// A form painted at a window size as the game paints it, with the build's pictures, for
// measures on the pixels a player sees; in the high-contrast look when asked, and with one
// control's text left out (bare) for measuring it against what lies under it.
class PaintedScreen {
 public:
  PaintedScreen(const Form& form, int width, int height, bool high_contrast = false,
                const Control* bare = nullptr)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
        width_(width),
        height_(height),
        view_(Viewport::Fit(width, height)) {
    PictureCache pictures(std::filesystem::path(TALLERION_GAME_DIR) / "pictures");
    cairo_t* cr = cairo_create(surface_.get());
    PaintForm(cr, form, width, height, pictures, true, high_contrast, bare);
    cairo_destroy(cr);
    cairo_surface_flush(surface_.get());
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Device pixels per twip.
  double Scale() const { return view_.scale; }
  // The device pixel column or row where a twips coordinate lands.
  double X(double twips) const { return view_.offset_x + twips * view_.scale; }
  double Y(double twips) const { return view_.offset_y + twips * view_.scale; }

  Colour At(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, data + y * stride + x * 4, 4);
    return Rgb(static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
               static_cast<int>(pixel & 0xFF));
  }

  // Whether any pixel of the column x between rows top and bottom (exclusive) matches.
  bool ColumnHas(int x, int top, int bottom, const std::function<bool(Colour)>& match) const {
    for (int y = top; y < bottom; ++y) {
      if (match(At(x, y)))
        return true;
    }
    return false;
  }

  // The pixels that differ from another painting of the same size, outside a box in twips.
  int DifferencesOutside(const PaintedScreen& other, Rect excluded) const {
    const int left = static_cast<int>(X(excluded.left)) - 1;
    const int right = static_cast<int>(X(excluded.left + excluded.width)) + 1;
    const int top = static_cast<int>(Y(excluded.top)) - 1;
    const int bottom = static_cast<int>(Y(excluded.top + excluded.height)) + 1;
    int differences = 0;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const bool inside = x >= left && x <= right && y >= top && y <= bottom;
        if (!inside && !(At(x, y) == other.At(x, y)))
          ++differences;
      }
    }
    return differences;
  }

  // A fingerprint of every pixel's colour (64-bit FNV-1a over red, green and blue, row by row).
  std::uint64_t Fingerprint() const {
    std::uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const Colour c = At(x, y);
        for (const std::uint8_t byte : {c.r, c.g, c.b}) {
          hash ^= byte;
          hash *= 1099511628211ull;
        }
      }
    }
    return hash;
  }

  bool WritePng(const char* path) const {
    return cairo_surface_write_to_png(surface_.get(), path) == CAIRO_STATUS_SUCCESS;
  }

 private:
  SurfacePtr surface_;
  int width_;
  int height_;
  Viewport view_;
};

}  // namespace tallerion::testing

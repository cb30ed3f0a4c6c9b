// The raster cache, measured in the game's own paint: the time to show a screen again (its
// full-screen rasters let go when it was hidden, read back from a warm cache) against one frame
// at 60 Hz, and which entry format loads a full-screen raster faster: PNG through Cairo or the
// raw premultiplied ARGB the cache keeps. Usage: screen_again GAME_DIR WIDTHxHEIGHT...
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "media/recording_sound_output.h"
#include "scratch_folder.h"
#include "screen_scenes.h"
#include "toolkit/headless_platform.h"
#include "toolkit/picture_cache.h"
#include "toolkit/raster_store.h"
#include "toolkit/renderer.h"
#include "toolkit/svg_library.h"
#include "toolkit/viewport.h"

namespace {

using namespace tallerion;
namespace fs = std::filesystem;

double Ms(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// A headless game brought to a scene, kept alive while its form is painted.
struct SceneGame {
  tools::ScratchFolder state;
  HeadlessPlatform platform{0.0};
  RecordingSoundOutput sound{platform};
  App app{platform, sound, state.Path()};
  tools::SeededRandom random{2026};
  Form* form = nullptr;
  explicit SceneGame(const std::string& scene) {
    app.UseRandomSource(random);
    form = &tools::EnterScene(app, platform, scene);
  }
};

void Paint(const Form& form, cairo_surface_t* target, PictureCache& pictures) {
  const CairoPtr cr(cairo_create(target));
  PaintForm(cr.get(), form, cairo_image_surface_get_width(target),
            cairo_image_surface_get_height(target), pictures);
  cairo_surface_flush(target);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: screen_again GAME_DIR WIDTHxHEIGHT...\n");
    return 2;
  }
  const fs::path pictures = fs::path(argv[1]) / "pictures";
  const tools::ScratchFolder cache;
  SceneGame menu("Form1");
  SceneGame game("Form6:question");
  constexpr double kFrameMs = 1000.0 / 60.0;
  for (int i = 2; i < argc; ++i) {
    int w = 0;
    int h = 0;
    if (std::sscanf(argv[i], "%dx%d", &w, &h) != 2)
      return 2;
    const fs::path folder = cache.Path() / argv[i];
    PictureCache warm(pictures, std::make_unique<RasterStore>(folder, SvgRendererIdentity()));
    const SurfacePtr frame(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
    // Fills the cache (cold) and the fonts' glyphs.
    Paint(*menu.form, frame.get(), warm);
    Paint(*game.form, frame.get(), warm);
    std::vector<double> again;
    std::vector<double> repaint;
    for (int round = 0; round < 9; ++round) {
      for (const Form* form : {menu.form, game.form}) {
        // As the window does when the front screen changes.
        again.push_back(Ms([&] {
          warm.ReleaseLarge();
          Paint(*form, frame.get(), warm);
        }));
        repaint.push_back(Ms([&] { Paint(*form, frame.get(), warm); }));
      }
    }
    std::printf(
        "%dx%d: show a screen again (menu, game screen) %.1f ms, median of %zu "
        "(goal at most one 60 Hz frame, %.1f ms); a repaint with its rasters held "
        "%.1f ms\n",
        w, h, Median(again), again.size(), kFrameMs, Median(repaint));

    // The menu's backdrop, the largest raster of the start, in both formats.
    const Viewport view = Viewport::Fit(w, h);
    const auto [tw, th] = warm.SizeInTwips("menu-background.svg");
    cairo_surface_t* backdrop = warm.Raster("menu-background.svg", view.scale, tw, th);
    const fs::path png = cache.Path() / "backdrop.png";
    cairo_surface_write_to_png(backdrop, png.c_str());
    RasterStore store(folder, SvgRendererIdentity());
    const RasterKey key{ContentHash("bench"), cairo_image_surface_get_width(backdrop),
                        cairo_image_surface_get_height(backdrop), RasterFit::Contain};
    store.Save(key, backdrop);
    std::vector<double> png_ms;
    std::vector<double> raw_ms;
    for (int round = 0; round < 9; ++round) {
      png_ms.push_back(
          Ms([&] { SurfacePtr(cairo_image_surface_create_from_png(png.c_str())).reset(); }));
      raw_ms.push_back(Ms([&] { store.Load(key).reset(); }));
    }
    std::printf(
        "%dx%d: loading the menu's backdrop (%dx%d): PNG through Cairo %.1f ms (%.1f MiB "
        "file), raw ARGB with a checksum %.1f ms (%.1f MiB file)\n",
        w, h, key.width, key.height, Median(png_ms),
        static_cast<double>(fs::file_size(png)) / (1 << 20), Median(raw_ms),
        static_cast<double>(fs::file_size(folder / store.FileName(key))) / (1 << 20));
  }
  return 0;
}

// Time to paint screens of the game, once their pictures are rasterised, at two screen sizes:
// the menu, a game screen with its question, and the busiest one, with the poll chart.
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "media/recording_sound_output.h"
#include "scratch_folder.h"
#include "screen_scenes.h"
#include "toolkit/headless_platform.h"
#include "toolkit/picture_cache.h"
#include "toolkit/renderer.h"

namespace {

using namespace tallerion;

void Measure(const std::filesystem::path& game, const std::string& scene) {
  const tools::ScratchFolder scratch;
  HeadlessPlatform platform(0.0);
  RecordingSoundOutput sound(platform);
  App app(platform, sound, scratch.Path());
  tools::SeededRandom random(2026);
  app.UseRandomSource(random);
  const Form& form = tools::EnterScene(app, platform, scene, {.level = 15});
  PictureCache pictures(game / "pictures");
  struct Size {
    int w, h;
    double goal_ms;
  };
  for (const Size size : {Size{1920, 1080, 4.0}, Size{3840, 2160, 12.0}}) {
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.w, size.h));
    cairo_t* cr = cairo_create(surface.get());
    const auto t0 = std::chrono::steady_clock::now();
    PaintForm(cr, form, size.w, size.h, pictures);
    const double first =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::vector<double> times;
    for (int i = 0; i < 60; ++i) {
      const auto start = std::chrono::steady_clock::now();
      PaintForm(cr, form, size.w, size.h, pictures);
      cairo_surface_flush(surface.get());
      times.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
    cairo_destroy(cr);
    std::sort(times.begin(), times.end());
    std::printf(
        "%s paint at %dx%d: median %.2f ms, worst %.2f ms (goal under %.0f ms); "
        "first paint with rasterising %.0f ms\n",
        scene.c_str(), size.w, size.h, times[times.size() / 2], times.back(), size.goal_ms, first);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path game = argc > 1 ? argv[1] : ".";
  for (const char* scene : {"Form1", "Form6:question", "Form6:poll"})
    Measure(game, scene);
  return 0;
}

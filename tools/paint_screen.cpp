// Paints a screen of the game to a PNG file through the headless platform, for review.
// Usage: paint_screen [--size WxH] [--pictures DIR] [--fonts DIR] [--move-over CONTROL]
//        [--level N] [--type TEXT] [--drop FILE] [--high-contrast] SCENE OUT.png
// SCENE is a screen name such as Form1, or a screen in a state, such as Form6:question (run
// without arguments for the list); --fonts names the folder of the game's own faces (by default
// fonts/ here, as pictures/); --move-over hovers the mouse over a control first; --level
// picks the level of the question a game scene shows; --type types into the name box (Form2);
// --drop drops a question-set file on the menu first, as a player would on the window;
// --high-contrast paints in the high-contrast look.
#include <cairo.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "app/app.h"
#include "media/recording_sound_output.h"
#include "scratch_folder.h"
#include "screen_scenes.h"
#include "toolkit/headless_platform.h"
#include "toolkit/picture_cache.h"
#include "toolkit/renderer.h"
#include "toolkit/text_layout.h"

namespace {

int Usage() {
  std::cerr << "usage: paint_screen [--size WxH] [--pictures DIR] [--fonts DIR] "
               "[--move-over CONTROL] [--level N] [--type TEXT] [--drop FILE] [--high-contrast] "
               "SCENE OUT.png\nscenes:";
  for (const std::string& name : tallerion::tools::SceneNames())
    std::cerr << ' ' << name;
  std::cerr << '\n';
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tallerion;
  int width = 1920;
  int height = 1080;
  std::filesystem::path pictures = std::filesystem::current_path() / "pictures";
  std::filesystem::path fonts = std::filesystem::current_path() / "fonts";
  std::string hover;
  bool high_contrast = false;
  tallerion::tools::SceneOptions options;
  std::string form_name;
  std::string out;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--size" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        return Usage();
      }
    } else if (arg == "--pictures" && i + 1 < argc) {
      pictures = argv[++i];
    } else if (arg == "--fonts" && i + 1 < argc) {
      fonts = argv[++i];
    } else if (arg == "--level" && i + 1 < argc) {
      options.level = std::atoi(argv[++i]);
      if (options.level < 1 || options.level > 15)
        return Usage();
    } else if (arg == "--type" && i + 1 < argc) {
      options.typed = argv[++i];
    } else if (arg == "--drop" && i + 1 < argc) {
      options.dropped = std::filesystem::absolute(argv[++i]).string();
    } else if (arg == "--high-contrast") {
      high_contrast = true;
    } else if (arg == "--move-over" && i + 1 < argc) {
      hover = argv[++i];
    } else if (form_name.empty()) {
      form_name = arg;
    } else if (out.empty()) {
      out = arg;
    } else {
      return Usage();
    }
  }
  if (form_name.empty() || out.empty())
    return Usage();

  UseFontFolder(fonts);
  const tools::ScratchFolder scratch;
  HeadlessPlatform platform(0.0);
  RecordingSoundOutput sound(platform);
  App app(platform, sound, scratch.Path());
  tools::SeededRandom random(2026);
  app.UseRandomSource(random);
  Form* entered = nullptr;
  try {
    entered = &tools::EnterScene(app, platform, form_name, options);
  } catch (const std::invalid_argument&) {
    std::cerr << "paint_screen: unknown scene " << form_name << '\n';
    return Usage();
  }
  Form& form = *entered;
  if (!hover.empty()) {
    platform.MoveOverAt(platform.Now(), hover);
    app.Wait(0.001f);
  }

  PictureCache cache(pictures);
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  cairo_t* cr = cairo_create(surface.get());
  const auto start = std::chrono::steady_clock::now();
  PaintForm(cr, form, width, height, cache, true, high_contrast);
  const auto first = std::chrono::steady_clock::now();
  PaintForm(cr, form, width, height, cache, true, high_contrast);
  const auto second = std::chrono::steady_clock::now();
  cairo_destroy(cr);
  const auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
  std::cout << form_name << " at " << width << "x" << height << ": first paint "
            << ms(first - start) << " ms, repaint " << ms(second - first) << " ms\n";
  if (cairo_surface_write_to_png(surface.get(), out.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::cerr << "paint_screen: cannot write " << out << '\n';
    return 1;
  }
  return 0;
}

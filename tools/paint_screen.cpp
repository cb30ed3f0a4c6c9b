// Paints a screen of the game to a PNG file through the headless platform, for review.
// Usage: paint_screen [--size WxH] [--pictures DIR] [--move-over CONTROL] [--type TEXT] FORM
//        OUT.png
// FORM is a screen name such as Form1; --move-over hovers the mouse over a control first;
// --type types the text into the screen's text box (Form2's name).
#include <cairo.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <string>

#include "app/app.h"
#include "media/recording_sound_output.h"
#include "screens/main_menu.h"
#include "screens/name_entry.h"
#include "screens/rules_first_page.h"
#include "screens/rules_second_page.h"
#include "toolkit/headless_platform.h"
#include "toolkit/picture_cache.h"
#include "toolkit/renderer.h"

namespace {

int Usage() {
  std::cerr << "usage: paint_screen [--size WxH] [--pictures DIR] [--move-over CONTROL] "
               "[--type TEXT] FORM OUT.png\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tallerion;
  int width = 1920;
  int height = 1080;
  std::filesystem::path pictures = std::filesystem::current_path() / "pictures";
  std::string hover;
  std::string typed;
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
    } else if (arg == "--move-over" && i + 1 < argc) {
      hover = argv[++i];
    } else if (arg == "--type" && i + 1 < argc) {
      typed = argv[++i];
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

  // State files go to a scratch folder: painting must not touch a real game.
  const auto scratch = std::filesystem::temp_directory_path() / "tallerion-paint-screen";
  std::filesystem::create_directories(scratch);
  HeadlessPlatform platform;
  RecordingSoundOutput sound(platform);
  App app(platform, sound, scratch);
  const std::map<std::string, std::function<Form&()>> screens{
      {"Form1", [&]() -> Form& { return app.Form1(); }},
      {"Form2", [&]() -> Form& { return app.Form2(); }},
      {"Form3", [&]() -> Form& { return app.Form3(); }},
      {"Form4", [&]() -> Form& { return app.Form4(); }},
  };
  const auto screen = screens.find(form_name);
  if (screen == screens.end()) {
    std::cerr << "paint_screen: unknown screen " << form_name << '\n';
    return 2;
  }
  Form& form = screen->second();
  if (!typed.empty()) {
    TextBox* box = form.FocusedTextBox();
    if (box == nullptr) {
      std::cerr << "paint_screen: " << form_name << " has no text box to type in\n";
      return 2;
    }
    box->Insert(typed);
  }
  if (!hover.empty()) {
    platform.MoveOverAt(platform.Now(), hover);
    app.Wait(0.001f);
  }

  PictureCache cache(pictures);
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  cairo_t* cr = cairo_create(surface.get());
  const auto start = std::chrono::steady_clock::now();
  PaintForm(cr, form, width, height, cache);
  const auto first = std::chrono::steady_clock::now();
  PaintForm(cr, form, width, height, cache);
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

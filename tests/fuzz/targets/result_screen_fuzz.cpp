// libFuzzer target for the result screen: whatever bytes an old or foreign name.szl holds, the
// screen that names the player reads it, shows it and paints it without a crash, a hang or
// undefined behaviour, and never shows an empty name.
#include <cairo.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/app.h"
#include "media/recording_sound_output.h"
#include "screens/prize_screen.h"
#include "toolkit/headless_platform.h"
#include "toolkit/picture_cache.h"
#include "toolkit/renderer.h"

namespace {

using namespace tallerion;

// One game for the whole run: the result screen is created once, as in a real run, and shown
// again for every input.
struct Game {
  std::filesystem::path dir;
  HeadlessPlatform platform{0.0};
  RecordingSoundOutput sound{platform};
  std::unique_ptr<App> app;
  PictureCache pictures{std::filesystem::path()};
  SurfacePtr surface{cairo_image_surface_create(CAIRO_FORMAT_RGB24, 320, 240)};

  Game() {
    dir = std::filesystem::temp_directory_path() /
          ("tallerion-fuzz-result-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    app = std::make_unique<App>(platform, sound, dir);
    app->Form8();
  }
  ~Game() {
    app.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Game game;
  {
    std::ofstream out(game.dir / "name.szl", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  screens::Form8& result = game.app->Form8();
  result.ShowPlayerName();
  if (result.Label2.Caption().empty())
    __builtin_trap();  // a missing name shows as "Anonymus", never as nothing
  cairo_t* cr = cairo_create(game.surface.get());
  PaintForm(cr, result, 320, 240, game.pictures);
  cairo_destroy(cr);
  return 0;
}

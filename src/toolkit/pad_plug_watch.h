#pragma once

#include <SDL.h>

#include <filesystem>
#include <thread>

struct udev;
struct udev_monitor;

namespace tallerion {

// SDL looks for newly plugged pads only when it pumps its events, and its wait does not pump
// while no pad is there: a pad plugged in at an idle screen would stay unseen until the mouse
// moved. This watch sleeps in a thread of its own on the system's device news (udev's, and the
// device folder's) and pushes one event of the given type whenever an input device comes or
// goes, so the game's wait wakes and SDL's next look finds it. Nothing runs in between.
class PadPlugWatch {
 public:
  PadPlugWatch(Uint32 wake_event, std::filesystem::path devices = "/dev/input");
  ~PadPlugWatch();
  PadPlugWatch(const PadPlugWatch&) = delete;
  PadPlugWatch& operator=(const PadPlugWatch&) = delete;

  // Whether any news can come; without either source the game simply sees pads late.
  bool Watching() const { return thread_.joinable(); }

 private:
  void Run();

  Uint32 wake_event_;
  int stop_ = -1;    // an eventfd that ends the thread
  int folder_ = -1;  // inotify on the device folder
  udev* udev_ = nullptr;
  udev_monitor* monitor_ = nullptr;
  std::thread thread_;
};

}  // namespace tallerion

#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "toolkit/caret_blink.h"
#include "toolkit/font.h"
#include "toolkit/gamepads.h"
#include "toolkit/geometry.h"
#include "toolkit/pad_plug_watch.h"
#include "toolkit/picture_cache.h"
#include "toolkit/platform.h"
#include "toolkit/portal_file_chooser.h"
#include "toolkit/window_watch.h"

namespace tallerion {

class TextBox;

// The machine has no display the game can open a window on.
struct NoDisplay : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The real platform: one SDL window, full screen on the desktop and high-DPI aware; F11 and
// Alt+Enter switch to a resizable window and back, to the size and place the player last gave it.
// Painting goes through Cairo at the window's pixel size. Text input is on only while the front
// form shows a text box to type in, whose caret blinks. Game pads press the keyboard's keys.
class SdlPlatform : public Platform {
 public:
  // What the first screen needs: rasterised and loaded on a helper thread while the window is
  // being opened, so the first frame comes up as soon as the window does.
  struct WarmUp {
    std::vector<std::string> pictures;
    std::vector<Font> fonts;
  };

  // Opens full screen, or as a resizable window of the windowed size. Throws NoDisplay when no
  // window can be opened, or none that can be drawn in. The lost-display line is what the
  // program says when the display goes away under it (by default in English).
  SdlPlatform(const std::string& title, std::filesystem::path pictures, WarmUp warm_up = {},
              bool full_screen = true, std::string lost_display_line = {});
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  double Now() override;
  std::optional<InputEvent> NextEvent(std::optional<double> deadline) override;
  void Present(const Desktop& desktop) override;
  void ShowMessage(std::string_view title, std::string_view text) override;
  std::string ClipboardText() override;
  // Through the desktop portal; its answer is polled from NextEvent while it is open.
  bool ChooseFile(const FileChooserRequest& request) override;
  // Through an SDL user event, which SDL lets any thread push.
  void Wake() override;

  // Gives the window the picture of an SVG file of the pictures folder as its icon, from the
  // first frame on (the pictures are the warm-up's until then).
  void SetWindowIcon(const std::filesystem::path& svg) { icon_ = svg.filename().string(); }
  // Work that waits for the first frame, which matters more: run once, right after it is shown.
  void AfterFirstFrame(std::function<void()> work) { after_first_frame_ = std::move(work); }

 private:
  void ToggleFullscreen();
  // The window's place and size out of full screen on this display (see FitWindow).
  static Rect FittedWindow();
  void SetMinimumSize(Rect fitted);
  void PlaceInsideDecoration();
  void ApplyWindowIcon();
  // Undoes what the constructor did, in the order the window system needs.
  void Release();
  Point ToTwips(int window_x, int window_y) const;
  std::optional<InputEvent> Translate(const SDL_Event& event);
  void FollowTextBox(const Desktop& desktop);

  // First in and last out: it wraps SDL's whole video system (see there).
  WindowWatch window_watch_;
  SDL_Window* window_ = nullptr;
  // The window as the player last had it out of full screen, to come back to.
  std::optional<SDL_Rect> windowed_;
  // Fit the window again once its frame's size is known.
  bool place_decorated_ = false;
  PictureCache pictures_;
  // Owns pictures_ until it is joined, which the first paint does before it touches them.
  std::thread prewarm_;
  std::string icon_;
  std::function<void()> after_first_frame_;
  SurfacePtr canvas_;
  std::uint64_t painted_revision_ = 0;
  const void* painted_front_ = nullptr;
  bool needs_paint_ = true;
  // The keyboard's text box, as of the last paint: text input and the caret follow it.
  const Desktop* desktop_ = nullptr;
  const TextBox* text_box_ = nullptr;
  CaretBlink blink_;
  bool painted_caret_ = false;
  // Made at the first request: a game never asked for a file touches no bus.
  std::unique_ptr<PortalFileChooser> chooser_;
  // Made once the window is up; gone before the video system is.
  std::unique_ptr<Gamepads> pads_;
  std::unique_ptr<PadPlugWatch> plug_watch_;
  // SDL's event type for Wake, and whether one is on its way already.
  std::uint32_t wake_event_ = 0;
  std::atomic<bool> wake_pending_{false};
  std::uint64_t start_counter_;
  double counter_frequency_;
};

// A message box before any game window exists, for a fault that stops the start; shows nothing
// where no display can be had.
void ShowStartMessage(std::string_view title, std::string_view text);

}  // namespace tallerion

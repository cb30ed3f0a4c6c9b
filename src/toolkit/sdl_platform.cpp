#include "toolkit/sdl_platform.h"

#include <malloc.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>

#include "toolkit/desktop.h"
#include "toolkit/renderer.h"
#include "toolkit/sdl_keys.h"
#include "toolkit/svg_library.h"
#include "toolkit/text_layout.h"
#include "toolkit/viewport.h"
#include "toolkit/window_fit.h"
#include "toolkit/window_handle.h"

namespace tallerion {

namespace {

constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 240;

}  // namespace

SdlPlatform::SdlPlatform(const std::string& title, std::filesystem::path pictures, WarmUp warm_up,
                         bool full_screen, std::string lost_display_line)
    : window_watch_(!lost_display_line.empty() ? std::move(lost_display_line)
                                               : std::string(program_invocation_short_name) +
                                                     ": the connection to the display was lost."),
      pictures_(std::move(pictures),
                std::make_unique<RasterStore>(
                    DefaultCacheFolder(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME")),
                    SvgRendererIdentity())),
      start_counter_(0),
      counter_frequency_(1.0) {
  // Full-screen rasters come and go with the screens: each is its own mapping, given back to the
  // system when it goes, never left in the heap (where glibc's moving threshold would put it).
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  // The game's few helper threads (fonts, pictures, sound) mostly wait: one heap for them all
  // lets what one thread freed serve the next, where a heap per thread would keep each one's
  // high-water mark for good.
  mallopt(M_ARENA_MAX, 1);
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw NoDisplay(std::string("cannot start the video system: ") + SDL_GetError());
  }
  // Without a display SDL falls back to drivers that draw nowhere; a player would see nothing.
  const std::string driver =
      SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
      (asked == nullptr || driver != asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw NoDisplay("no display found");
  }
  // Font configuration takes about as long as opening the window: the two go side by side. Not
  // before the display is known to be there: a program ending at once must not leave a thread
  // behind that exit would wait for.
  WarmUpFonts(std::move(warm_up.fonts));
  // The game paints every pixel itself; X11's own frame buffer (shared memory) shows it without a
  // GPU context, which on a machine without a graphics card would be a software renderer costing
  // tens of milliseconds per frame. Other drivers (Wayland) have no such frame buffer: there the
  // window's pixels can only come through SDL's default, a texture.
  if (driver == "x11")
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A file dropped on the window is a question set; text dragged from an editor is not, and
  // off, SDL does not copy it at all.
  SDL_EventState(SDL_DROPTEXT, SDL_DISABLE);
  wake_event_ = SDL_RegisterEvents(1);
  start_counter_ = SDL_GetPerformanceCounter();
  counter_frequency_ = static_cast<double>(SDL_GetPerformanceFrequency());
  // Created at the desktop's size, so the window is right even where no window manager acts
  // on the full-screen request.
  SDL_DisplayMode desktop{};
  const Rect fitted = FittedWindow();
  int width = fitted.width;
  int height = fitted.height;
  if (full_screen && SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 &&
      desktop.h > 0) {
    width = desktop.w;
    height = desktop.h;
  }
  if (!warm_up.pictures.empty()) {
    // Window points equal pixels until a high-DPI screen says otherwise; a wrong guess only
    // costs a second rasterisation.
    const double scale = Viewport::Fit(width, height).scale;
    prewarm_ = std::thread([this, pictures = std::move(warm_up.pictures), scale] {
      pictures_.Prewarm(pictures, scale);
    });
  }
  const int x = full_screen ? SDL_WINDOWPOS_UNDEFINED_DISPLAY(0) : fitted.left;
  const int y = full_screen ? SDL_WINDOWPOS_UNDEFINED_DISPLAY(0) : fitted.top;
  window_ = SDL_CreateWindow(title.c_str(), x, y, width, height,
                             (full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) |
                                 SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
  if (window_ != nullptr)
    window_watch_.Watch(window_);
  // A window that shows nothing while the music plays would leave the player nothing to close.
  if (window_ == nullptr || SDL_GetWindowSurface(window_) == nullptr) {
    const std::string error = SDL_GetError();
    const bool opened = window_ != nullptr;
    // A destructor does not run for a constructor that throws.
    Release();
    throw NoDisplay((opened ? "cannot draw in a window of the " + driver + " video driver"
                            : std::string("cannot open a window")) +
                    (error.empty() ? "" : ": " + error));
  }
  SetMinimumSize(fitted);
  place_decorated_ = !full_screen;
  // SDL starts with text input on; it stays off until a text box is shown.
  SDL_StopTextInput();
  pads_ = std::make_unique<Gamepads>();
  // Its events only wake the wait; SDL's own look then finds the pad.
  if (const Uint32 wake = SDL_RegisterEvents(1); wake != static_cast<Uint32>(-1))
    plug_watch_ = std::make_unique<PadPlugWatch>(wake);
}

SdlPlatform::~SdlPlatform() {
  Release();
}

void SdlPlatform::Release() {
  plug_watch_.reset();
  pads_.reset();
  // A joinable thread must not outlive the platform.
  if (prewarm_.joinable())
    prewarm_.join();
  // Nor may the fonts' warm-up outlive it: a game that cannot draw ends at once, and exit would
  // free the shaper's tables under it.
  AwaitFontWarmUp();
  canvas_.reset();
  // A window destroyed from outside is left as it is: SDL would wait for ever for the news that
  // it was hidden. What SDL holds for it stays reachable, and the process is ending.
  if (window_ != nullptr && !window_watch_.MakeSureOfWindow())
    return;
  if (window_ != nullptr)
    SDL_DestroyWindow(window_);
  window_ = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

double SdlPlatform::Now() {
  return static_cast<double>(SDL_GetPerformanceCounter() - start_counter_) / counter_frequency_;
}

Point SdlPlatform::ToTwips(int window_x, int window_y) const {
  int window_w = 0;
  int window_h = 0;
  SDL_GetWindowSize(window_, &window_w, &window_h);
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  const int pixel_w = surface != nullptr ? surface->w : window_w;
  const int pixel_h = surface != nullptr ? surface->h : window_h;
  // Pointer places come in window points; on a high-DPI screen a point is several pixels.
  const double sx = window_w > 0 ? static_cast<double>(pixel_w) / window_w : 1.0;
  const double sy = window_h > 0 ? static_cast<double>(pixel_h) / window_h : 1.0;
  return Viewport::Fit(pixel_w, pixel_h).ToTwips((window_x + 0.5) * sx, (window_y + 0.5) * sy);
}

Rect SdlPlatform::FittedWindow() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0)
      return FitWindow({0, 0, 1280, 1024});
    usable = {0, 0, mode.w, mode.h};
  }
  return FitWindow({usable.x, usable.y, usable.w, usable.h});
}

// The window manager's frame is known only once the window is on screen: then the window is
// fitted again with the real title bar and borders, so the frame too lies inside the usable
// area. Until a frame is there (or where there is none), the first guess stands.
void SdlPlatform::PlaceInsideDecoration() {
  if (!place_decorated_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    return;
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0 || top <= 0)
    return;
  place_decorated_ = false;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
    return;
  const Rect fitted =
      FitWindow({usable.x + left, usable.y, usable.w - left - right, usable.h - bottom}, top);
  SetMinimumSize(fitted);
  SDL_SetWindowSize(window_, fitted.width, fitted.height);
  SDL_SetWindowPosition(window_, fitted.left, fitted.top);
}

// A screen smaller than the usual least size lowers it: the window must fit the screen.
void SdlPlatform::SetMinimumSize(Rect fitted) {
  SDL_SetWindowMinimumSize(window_, std::min(kMinimumWidth, fitted.width),
                           std::min(kMinimumHeight, fitted.height));
}

void SdlPlatform::ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (!full) {
    // Kept for the run: the next switch back returns to this window, not to a default one.
    SDL_Rect window{};
    SDL_GetWindowPosition(window_, &window.x, &window.y);
    SDL_GetWindowSize(window_, &window.w, &window.h);
    windowed_ = window;
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    // SDL hands a minimum size to the window system only while the window is not full screen.
    const Rect fitted = FittedWindow();
    SetMinimumSize(fitted);
    if (windowed_) {
      SDL_SetWindowSize(window_, windowed_->w, windowed_->h);
      SDL_SetWindowPosition(window_, windowed_->x, windowed_->y);
    } else {
      SDL_SetWindowSize(window_, fitted.width, fitted.height);
      SDL_SetWindowPosition(window_, fitted.left, fitted.top);
      place_decorated_ = true;
      PlaceInsideDecoration();
    }
  }
  needs_paint_ = true;
}

std::optional<InputEvent> SdlPlatform::Translate(const SDL_Event& event) {
  using Type = InputEvent::Type;
  // Destroyed from outside rather than closed: the player's window is gone all the same.
  if (window_watch_.SaysDestroyed(event))
    return InputEvent{Type::Close, {}};
  if (event.type == wake_event_ && wake_event_ != static_cast<std::uint32_t>(-1)) {
    wake_pending_ = false;
    return InputEvent{Type::Wake, {}};
  }
  switch (event.type) {
    case SDL_QUIT:
      // SDL's Wayland driver says a compositor has gone with a quit, as if the player closed.
      if (window_watch_.ConnectionLost())
        WindowWatch::EndForLostConnection();
      return InputEvent{Type::Close, {}};
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          // Any of these may be the first news after the window manager framed the window.
          PlaceInsideDecoration();
          needs_paint_ = true;
          return InputEvent{Type::Expose, {}};
        default:
          return std::nullopt;
      }
    case SDL_MOUSEMOTION:
      return InputEvent{Type::MouseMove, ToTwips(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT)
        return std::nullopt;
      return InputEvent{Type::MouseDown, ToTwips(event.button.x, event.button.y)};
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT)
        return std::nullopt;
      return InputEvent{Type::MouseUp, ToTwips(event.button.x, event.button.y)};
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
      if (!event.key.repeat &&
          (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER)))) {
        ToggleFullscreen();
        return InputEvent{Type::Expose, {}};
      }
      const Key mapped = KeyFromSdl(key);
      if (mapped == Key::Unknown)
        return std::nullopt;
      return InputEvent{.type = Type::KeyDown,
                        .key = mapped,
                        .modifiers = ModifiersFromSdl(event.key.keysym.mod),
                        .repeat = event.key.repeat != 0};
    }
    case SDL_TEXTINPUT:
      return InputEvent{.type = Type::TextInput, .text = event.text.text};
    case SDL_DROPFILE:
    case SDL_DROPTEXT:
    case SDL_DROPBEGIN:
    case SDL_DROPCOMPLETE: {
      // SDL hands over whatever string a drop carries; it is ours to free, whatever the kind.
      const std::unique_ptr<char, decltype(&SDL_free)> file(event.drop.file, SDL_free);
      if (event.type != SDL_DROPFILE || !file)
        return std::nullopt;
      return InputEvent{.type = Type::Drop, .text = file.get()};
    }
    default:
      return pads_ ? pads_->Translate(event, Now()) : std::nullopt;
  }
}

namespace {

// How often the wait looks at the bus while the file chooser is open: its answer may take that
// long to show, and no longer.
constexpr double kChooserPoll = 0.05;

}  // namespace

bool SdlPlatform::ChooseFile(const FileChooserRequest& request) {
  if (!chooser_)
    chooser_ = std::make_unique<PortalFileChooser>();
  // The portal puts its dialog in front of the window it is told of.
  chooser_->Open(PortalWindowHandle(window_), request);
  return true;
}

void SdlPlatform::Wake() {
  if (wake_event_ == static_cast<std::uint32_t>(-1) || wake_pending_.exchange(true))
    return;
  SDL_Event event{};
  event.type = wake_event_;
  if (SDL_PushEvent(&event) != 1)
    wake_pending_ = false;
}

std::optional<InputEvent> SdlPlatform::NextEvent(std::optional<double> deadline) {
  for (;;) {
    if (chooser_) {
      if (const auto outcome = chooser_->Poll()) {
        using Kind = PortalFileChooser::Outcome::Kind;
        if (outcome->kind == Kind::NoChooser)
          return InputEvent{.type = InputEvent::Type::NoChooser};
        return InputEvent{.type = InputEvent::Type::Chosen, .text = outcome->path};
      }
    }
    // A direction held on a pad moves again at its time, as a held key would.
    if (pads_) {
      if (auto repeat = pads_->Repeat(Now()))
        return repeat;
    }
    SDL_Event event;
    bool got = false;
    // A blinking caret wakes the wait at its next toggle, and only then.
    std::optional<double> wake = deadline;
    if (const auto repeat = pads_ ? pads_->NextRepeat() : std::nullopt) {
      if (!wake || *repeat < *wake)
        wake = repeat;
    }
    if (text_box_ != nullptr) {
      const double toggle = blink_.NextToggle(Now());
      if (!wake || toggle < *wake)
        wake = toggle;
    }
    if (chooser_ && chooser_->Busy()) {
      const double look = Now() + kChooserPoll;
      if (!wake || look < *wake)
        wake = look;
    }
    if (wake) {
      if (deadline && *deadline - Now() <= 0)
        return std::nullopt;
      // Round up so the wait never wakes just short of the deadline and spins.
      const int ms = static_cast<int>(std::ceil(std::max(0.0, *wake - Now()) * 1000.0));
      got = SDL_WaitEventTimeout(&event, ms) != 0;
    } else {
      got = SDL_WaitEvent(&event) != 0;
    }
    if (!got) {
      if (text_box_ != nullptr && desktop_ != nullptr)
        Present(*desktop_);
      continue;
    }
    if (auto translated = Translate(event))
      return translated;
  }
}

namespace {

// The device pixels a box of the form covers, a pixel wider all round for antialiased edges.
SDL_Rect DeviceRect(Rect box, int pixel_width, int pixel_height) {
  const Viewport view = Viewport::Fit(pixel_width, pixel_height);
  const int left = std::max(0, static_cast<int>(view.offset_x + box.left * view.scale) - 1);
  const int top = std::max(0, static_cast<int>(view.offset_y + box.top * view.scale) - 1);
  const int right = std::min(
      pixel_width,
      static_cast<int>(std::ceil(view.offset_x + (box.left + box.width) * view.scale)) + 1);
  const int bottom = std::min(
      pixel_height,
      static_cast<int>(std::ceil(view.offset_y + (box.top + box.height) * view.scale)) + 1);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

void SdlPlatform::FollowTextBox(const Desktop& desktop) {
  desktop_ = &desktop;
  const TextBox* box = desktop.FocusedTextBox();
  if (box == text_box_)
    return;
  if (box == nullptr) {
    SDL_StopTextInput();
  } else {
    // Tells an input method where its candidates should appear: below the box.
    int window_w = 0;
    int window_h = 0;
    SDL_GetWindowSize(window_, &window_w, &window_h);
    const Viewport view = Viewport::Fit(window_w, window_h);
    const Rect r = box->Box();
    SDL_Rect rect{static_cast<int>(view.offset_x + r.left * view.scale),
                  static_cast<int>(view.offset_y + r.top * view.scale),
                  static_cast<int>(r.width * view.scale), static_cast<int>(r.height * view.scale)};
    SDL_SetTextInputRect(&rect);
    if (text_box_ == nullptr)
      SDL_StartTextInput();
  }
  text_box_ = box;
}

void SdlPlatform::Present(const Desktop& desktop) {
  FollowTextBox(desktop);
  const Form* front = desktop.Front();
  const bool changed =
      needs_paint_ || desktop.Revision() != painted_revision_ || front != painted_front_;
  if (changed)
    blink_.Restart(Now());
  const bool caret = text_box_ != nullptr && blink_.On(Now());
  if (!changed && caret == painted_caret_)
    return;
  // A blink changes nothing but the caret: only its box is painted and sent to the screen.
  // The warm-up owns the picture cache and text layout until here.
  if (prewarm_.joinable())
    prewarm_.join();
  // Nor may the fonts' warm-up outlive it: a game that cannot draw ends at once, and exit would
  // free the shaper's tables under it.
  AwaitFontWarmUp();
  // A screen no longer in front gives its full-screen rasters back before the next one's come.
  if (front != painted_front_)
    pictures_.ReleaseLarge();
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (target == nullptr) {
    // A window destroyed from outside has nothing to paint; its Close is on the way.
    if (window_watch_.WindowGone())
      return;
    throw NoDisplay(std::string("cannot draw in the window any more: ") + SDL_GetError());
  }
  const int w = target->w;
  const int h = target->h;
  std::optional<SDL_Rect> only;
  if (!changed && text_box_ != nullptr)
    only = DeviceRect(text_box_->Box(), w, h);
  const auto paint = [&](cairo_surface_t* surface) {
    const CairoPtr context(cairo_create(surface));
    cairo_t* cr = context.get();
    if (only) {
      cairo_rectangle(cr, only->x, only->y, only->w, only->h);
      cairo_clip(cr);
    }
    if (front != nullptr) {
      PaintForm(cr, *front, w, h, pictures_, caret, desktop.HighContrast());
    } else {
      PaintEmpty(cr, w, h);
    }
    cairo_surface_flush(surface);
  };
  // Where the window's pixels are laid out as Cairo's, paint straight into them: no second
  // frame buffer to fill and copy.
  const bool same_layout = (target->format->format == SDL_PIXELFORMAT_RGB888 ||
                            target->format->format == SDL_PIXELFORMAT_ARGB8888) &&
                           target->pitch == cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, w);
  if (same_layout && SDL_LockSurface(target) == 0) {
    // Unlocked however the paint ends, after the view onto its pixels has gone.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_UnlockSurface)> lock(target,
                                                                          SDL_UnlockSurface);
    canvas_.reset();
    const SurfacePtr view(cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(target->pixels), CAIRO_FORMAT_RGB24, w, h, target->pitch));
    paint(view.get());
  } else {
    if (canvas_ == nullptr || cairo_image_surface_get_width(canvas_.get()) != w ||
        cairo_image_surface_get_height(canvas_.get()) != h) {
      canvas_.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
    }
    paint(canvas_.get());
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGB888, cairo_image_surface_get_data(canvas_.get()),
                      cairo_image_surface_get_stride(canvas_.get()), target->format->format,
                      target->pixels, target->pitch);
  }
  if (only) {
    SDL_UpdateWindowSurfaceRects(window_, &*only, 1);
  } else {
    SDL_UpdateWindowSurface(window_);
  }
  if (!only)
    pictures_.EndFrame();
  // The icon waits for the first frame, which matters more.
  if (!icon_.empty())
    ApplyWindowIcon();
  painted_revision_ = desktop.Revision();
  painted_front_ = front;
  painted_caret_ = caret;
  needs_paint_ = false;
  if (after_first_frame_)
    std::exchange(after_first_frame_, {})();
}

std::string SdlPlatform::ClipboardText() {
  char* text = SDL_GetClipboardText();
  std::string copy = text != nullptr ? text : "";
  SDL_free(text);
  return copy;
}

void ShowStartMessage(std::string_view title, std::string_view text) {
  const std::string t(title);
  const std::string m(text);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, t.c_str(), m.c_str(), nullptr);
}

void SdlPlatform::ShowMessage(std::string_view title, std::string_view text) {
  const std::string t(title);
  const std::string m(text);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, t.c_str(), m.c_str(), window_);
  needs_paint_ = true;
}

}  // namespace tallerion

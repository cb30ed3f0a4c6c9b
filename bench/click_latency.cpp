// Click-to-screen latency while a handler waits: the main thread sits in Wait, as the game's
// handlers do; meanwhile a helper thread puts clicks on a label into SDL's queue, whose handler
// changes the label's caption on a form laid out as the game screen. The time from a click entering
// the queue to the end of the frame that shows its change is the latency the player feels (the X
// server's own share aside). Prints the median and the worst of 40 clicks.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "media/wait.h"
#include "screens/game_screen_layout.h"
#include "toolkit/desktop.h"
#include "toolkit/event_loop.h"
#include "toolkit/form.h"
#include "toolkit/sdl_platform.h"

namespace {

using namespace tallerion;
using Clock = std::chrono::steady_clock;

// The real platform, noting when each frame has reached the window.
class TimedPlatform : public SdlPlatform {
 public:
  using SdlPlatform::SdlPlatform;
  void Present(const Desktop& desktop) override {
    SdlPlatform::Present(desktop);
    if (desktop.Revision() != revision_) {  // a frame was drawn, not a call that had nothing to do
      revision_ = desktop.Revision();
      presented_ = Clock::now();
    }
  }
  Clock::time_point presented_;

 private:
  std::uint64_t revision_ = 0;
};

void PushClick(int x, int y) {
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path game = argc > 1 ? argv[1] : ".";
  TimedPlatform platform("click_latency", game / "pictures");
  Desktop desktop;
  EventLoop loop(platform, desktop);
  // The clicked label lies over the game screen's whole layout, so every frame costs what the
  // busiest screen costs.
  Form form("Latency", "click_latency");
  Label& target = form.Add(LabelSpec{.name = "Target",
                                     .caption = "0",
                                     .box = {6600, 4080, 2400, 600},
                                     .fore = Rgb(255, 255, 255),
                                     .transparent = true});
  screens::AddGameScreenLayout(form);
  desktop.Register(form);
  form.Show();
  Wait(loop, 1.0f);  // the window is up and painted

  int window_w = 0;
  int window_h = 0;
  SDL_GetWindowSize(SDL_GetWindowFromID(1), &window_w, &window_h);
  std::atomic<long long> pushed_at{0};
  std::vector<double> latencies;
  int count = 0;
  target.onClick = [&] {
    target.SetCaption(std::to_string(++count));
    // The frame that shows the change is presented right after this handler, inside the wait.
  };
  std::thread clicker([&] {
    for (int i = 0; i < 40; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(120));
      pushed_at = Clock::now().time_since_epoch().count();
      // The label's middle: twips 7800, 4380 of the letterboxed 9600 x 7200 screen.
      const double scale = std::min(window_w / 9600.0, window_h / 7200.0);
      PushClick(static_cast<int>((window_w - 9600 * scale) / 2 + 7800 * scale),
                static_cast<int>((window_h - 7200 * scale) / 2 + 4380 * scale));
    }
  });
  // Each loop pass: a short wait, as a handler's own wait would be, then the latency of the
  // click it saw.
  long long measured = 0;
  const auto deadline = Clock::now() + std::chrono::seconds(12);
  while (latencies.size() < 40 && Clock::now() < deadline) {
    Wait(loop, 0.05f);
    const long long pushed = pushed_at.load();
    if (pushed != 0 && pushed != measured && count > static_cast<int>(latencies.size())) {
      measured = pushed;
      const auto start = Clock::time_point(Clock::duration(pushed));
      latencies.push_back(
          std::chrono::duration<double, std::milli>(platform.presented_ - start).count());
    }
  }
  clicker.join();
  if (latencies.empty()) {
    std::printf("click-to-screen latency during a Wait: no click came through\n");
    return 1;
  }
  std::sort(latencies.begin(), latencies.end());
  std::printf(
      "click-to-screen latency during a Wait: median %.1f ms, worst %.1f ms over %zu clicks "
      "(goal one frame, 16 ms)\n",
      latencies[latencies.size() / 2], latencies.back(), latencies.size());
  return 0;
}

// CPU used by the game's Wait on the real platform: opens the game window and waits 10 s.
#include <cstdio>

#include "cpu_time.h"
#include "media/wait.h"
#include "toolkit/desktop.h"
#include "toolkit/event_loop.h"
#include "toolkit/sdl_platform.h"

int main() {
  using namespace tallerion;
  SdlPlatform platform("wait_cpu", ".");
  Desktop desktop;
  EventLoop loop(platform, desktop);
  Wait(loop, 1.0f);  // settle: window mapped, first paint done
  const double cpu = CpuSeconds();
  const double start = platform.Now();
  Wait(loop, 10.0f);
  const double wall = platform.Now() - start;
  std::printf("CPU during a 10 s Wait: %.2f %% of one core (%.3f s CPU over %.2f s)\n",
              100.0 * (CpuSeconds() - cpu) / wall, CpuSeconds() - cpu, wall);
  return 0;
}

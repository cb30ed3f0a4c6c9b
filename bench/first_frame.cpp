// Time from starting a program to its first frame on screen: starts the program, polls the
// pixel in the middle of the X screen until it is no longer the empty screen's black, then
// kills the program. Usage: first_frame [--fresh DIR] RUNS PROGRAM [REFERENCE]; with a reference
// program the two are run alternately and the ratio of the medians is printed. With --fresh, DIR
// (the program's raster cache) is removed before each run of the program: a cold start each time.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

unsigned long CentrePixel(Display* display) {
  const Window root = DefaultRootWindow(display);
  const int x = DisplayWidth(display, DefaultScreen(display)) / 2;
  const int y = DisplayHeight(display, DefaultScreen(display)) / 2;
  XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr)
    return 0;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return pixel & 0xFFFFFFu;
}

// Milliseconds from fork to the first non-black centre pixel, or -1 after 20 s.
double Measure(Display* display, const std::string& program) {
  while (CentrePixel(display) != 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    // The programs' own chatter (audio library warnings) would drown the figures.
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  double ms = -1;
  for (;;) {
    const double elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (CentrePixel(display) != 0) {
      ms = elapsed;
      break;
    }
    if (elapsed > 20000)
      break;
    std::this_thread::sleep_for(std::chrono::microseconds(250));
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  return ms;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  std::string fresh;
  if (argc > 2 && std::string(argv[1]) == "--fresh") {
    fresh = argv[2];
    argc -= 2;
    argv += 2;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: first_frame [--fresh DIR] RUNS PROGRAM [REFERENCE]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "first_frame: no X display\n");
    return 1;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  std::vector<double> program;
  std::vector<double> reference;
  for (int i = 0; i < runs; ++i) {
    if (!fresh.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(fresh, ignored);
    }
    program.push_back(Measure(display, argv[2]));
    if (argc > 3)
      reference.push_back(Measure(display, argv[3]));
  }
  std::printf("first frame, median of %d: %.1f ms  (%s)\n", runs, Median(program), argv[2]);
  if (argc > 3) {
    std::printf("first frame, median of %d: %.1f ms  (%s)\n", runs, Median(reference), argv[3]);
    std::printf("ratio: %.2f\n", Median(program) / Median(reference));
  }
  XCloseDisplay(display);
  return 0;
}

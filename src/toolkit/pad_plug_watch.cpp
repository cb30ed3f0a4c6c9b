#include "toolkit/pad_plug_watch.h"

#include <libudev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstdint>

namespace tallerion {

PadPlugWatch::PadPlugWatch(Uint32 wake_event, std::filesystem::path devices)
    : wake_event_(wake_event) {
  stop_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (stop_ < 0)
    return;
  folder_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  // A node appearing, going, or getting the rights that let SDL open it.
  if (folder_ >= 0 &&
      inotify_add_watch(folder_, devices.c_str(),
                        IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_TO | IN_MOVED_FROM) < 0) {
    close(folder_);
    folder_ = -1;
  }
  // udev tells its listeners once a device is ready, which may be after the folder's news.
  udev_ = udev_new();
  if (udev_ != nullptr) {
    monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
    if (monitor_ != nullptr &&
        (udev_monitor_filter_add_match_subsystem_devtype(monitor_, "input", nullptr) < 0 ||
         udev_monitor_enable_receiving(monitor_) < 0)) {
      udev_monitor_unref(monitor_);
      monitor_ = nullptr;
    }
  }
  if (folder_ >= 0 || monitor_ != nullptr)
    thread_ = std::thread([this] { Run(); });
}

PadPlugWatch::~PadPlugWatch() {
  if (thread_.joinable()) {
    // An eventfd's count only fails to grow at its limit, far beyond one.
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(stop_, &one, sizeof one);
    thread_.join();
  }
  if (monitor_ != nullptr)
    udev_monitor_unref(monitor_);
  if (udev_ != nullptr)
    udev_unref(udev_);
  if (folder_ >= 0)
    close(folder_);
  if (stop_ >= 0)
    close(stop_);
}

void PadPlugWatch::Run() {
  std::array<pollfd, 3> fds{{
      {stop_, POLLIN, 0},
      {folder_, POLLIN, 0},
      {monitor_ != nullptr ? udev_monitor_get_fd(monitor_) : -1, POLLIN, 0},
  }};
  for (;;) {
    if (poll(fds.data(), fds.size(), -1) < 0)
      continue;  // interrupted by a signal
    if (fds[0].revents != 0)
      return;
    bool news = false;
    if (fds[1].revents != 0) {
      alignas(inotify_event) std::array<char, 4096> buffer;
      while (read(folder_, buffer.data(), buffer.size()) > 0)
        news = true;
    }
    if (fds[2].revents != 0) {
      while (udev_device* device = udev_monitor_receive_device(monitor_)) {
        udev_device_unref(device);
        news = true;
      }
    }
    if (news) {
      SDL_Event wake{};
      wake.type = wake_event_;
      SDL_PushEvent(&wake);
    }
  }
}

}  // namespace tallerion

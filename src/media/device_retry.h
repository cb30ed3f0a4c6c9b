#pragma once

#include <atomic>
#include <functional>

namespace tallerion {

// An audio device that may go away while the game runs (a sound server stopped or restarted)
// and come back. Once it is reported gone, each sound asks whether it is back: the device is
// opened again at most once every few seconds, so a sound server that stays away costs a
// failed attempt now and then and never holds the game up. Sounds go on from the next one.
class DeviceRetry {
 public:
  struct Device {
    virtual ~Device() = default;
    virtual bool Open() = 0;
    virtual void Close() = 0;
  };

  static constexpr double kInterval = 3.0;

  // The clock is in seconds, monotonic.
  DeviceRetry(Device& device, std::function<double()> clock);

  // The window system says the device went away; may be called from any thread.
  void Lost() { lost_ = true; }
  // Whether sound can be played now: the device was not lost, or it has just been opened again.
  bool Ready();

 private:
  Device& device_;
  std::function<double()> clock_;
  std::atomic<bool> lost_ = false;
  // When the device was last tried, or none since it was lost.
  double last_try_ = 0;
  bool tried_ = false;
};

}  // namespace tallerion

#include "media/device_retry.h"

#include <utility>

namespace tallerion {

DeviceRetry::DeviceRetry(Device& device, std::function<double()> clock)
    : device_(device), clock_(std::move(clock)) {}

bool DeviceRetry::Ready() {
  if (!lost_)
    return true;
  const double now = clock_();
  if (tried_ && now - last_try_ < kInterval)
    return false;
  tried_ = true;
  last_try_ = now;
  // What is left of the lost device goes before a new one is asked for.
  device_.Close();
  if (!device_.Open())
    return false;
  lost_ = false;
  tried_ = false;
  return true;
}

}  // namespace tallerion

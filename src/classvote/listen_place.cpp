#include "classvote/listen_place.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <charconv>
#include <memory>

namespace tallerion::classvote {

std::optional<ListenPlace> ParseListenPlace(std::string_view text) {
  ListenPlace place;
  if (text.empty())
    return place;
  std::string_view address = text;
  if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos) {
    const std::string_view port = text.substr(colon + 1);
    int value = -1;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (port.empty() || port.size() > 5 || error != std::errc{} ||
        end != port.data() + port.size() || value < 0 || value > 65535)
      return std::nullopt;
    place.port = value;
    address = text.substr(0, colon);
  }
  in_addr parsed{};
  const std::string copy(address);
  if (inet_pton(AF_INET, copy.c_str(), &parsed) != 1)
    return std::nullopt;
  place.address = copy;
  return place;
}

std::optional<std::string> FirstNetworkAddress() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0)
    return std::nullopt;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(list, freeifaddrs);
  for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET)
      continue;
    if ((entry->ifa_flags & IFF_UP) == 0 || (entry->ifa_flags & IFF_LOOPBACK) != 0)
      continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* in = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
    if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) != nullptr)
      return std::string(text);
  }
  return std::nullopt;
}

}  // namespace tallerion::classvote

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tallerion::classvote {

// Where the class vote listens: an IPv4 address, and a port or none for "8737 or the next free".
struct ListenPlace {
  std::string address;  // empty: the machine's first up, non-loopback IPv4 address
  std::optional<int> port;
};

// The port tried first when none is given.
constexpr int kDefaultPort = 8737;

// Reads "ADDRESS[:PORT]" (an empty text: every part chosen). Nothing for a text that is not a
// dotted IPv4 address with an optional port 0 to 65535.
std::optional<ListenPlace> ParseListenPlace(std::string_view text);

// The first network interface that is up, not loopback, and has an IPv4 address; nothing when
// the machine has none (no network).
std::optional<std::string> FirstNetworkAddress();

}  // namespace tallerion::classvote

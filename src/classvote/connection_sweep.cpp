#include "classvote/connection_sweep.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tallerion::classvote {

void ShutDownConnectionsOnPort(int port) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    char* end = nullptr;
    const std::string name = entry.path().filename().string();
    const long fd = std::strtol(name.c_str(), &end, 10);
    if (end == name.c_str() || *end != '\0')
      continue;
    struct stat info {};
    if (fstat(static_cast<int>(fd), &info) != 0 || !S_ISSOCK(info.st_mode))
      continue;
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&local), &length) != 0 ||
        local.ss_family != AF_INET)
      continue;
    if (ntohs(reinterpret_cast<const sockaddr_in*>(&local)->sin_port) != port)
      continue;
    // A connected socket has a peer; the listening one (closed already) has none.
    sockaddr_storage peer{};
    socklen_t peer_length = sizeof peer;
    if (getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &peer_length) != 0)
      continue;
    shutdown(static_cast<int>(fd), SHUT_RDWR);
  }
}

}  // namespace tallerion::classvote

#include "questions/new_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace tallerion {

std::error_code WriteNewFile(const std::filesystem::path& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0)
    return {errno, std::generic_category()};
  std::error_code error;
  while (!bytes.empty() && !error) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR)
      error.assign(errno, std::generic_category());
    else if (written > 0)
      bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  // A file system that is full may say so only when the file is closed.
  if (::close(fd) != 0 && !error)
    error.assign(errno, std::generic_category());
  if (error)
    ::unlink(path.c_str());
  return error;
}

}  // namespace tallerion

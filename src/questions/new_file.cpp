#include "questions/new_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace tallerion {

namespace {

std::error_code Errno() {
  return {errno, std::generic_category()};
}

// Takes the name for the finished file only if it is free: in one step where the file system
// allows it, else by a second link that fails on a taken name.
std::error_code TakeName(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
    return {};
  if (errno != EINVAL && errno != ENOSYS)
    return Errno();
  if (link(from.c_str(), to.c_str()) != 0)
    return Errno();
  unlink(from.c_str());
  return {};
}

}  // namespace

std::error_code CreateNewFile(
    const std::filesystem::path& path,
    const std::function<std::error_code(const std::filesystem::path& temporary)>& write) {
  std::error_code error;
  if (std::filesystem::exists(std::filesystem::symlink_status(path, error)))
    return std::make_error_code(std::errc::file_exists);
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
  if (descriptor < 0)
    return Errno();
  // mkstemp keeps the file to its owner; a new file gets the usual rights for the user's umask.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(descriptor, 0666 & ~mask);
  close(descriptor);
  error = write(temporary);
  if (!error)
    error = TakeName(temporary, path);
  if (error)
    unlink(temporary.c_str());
  return error;
}

std::error_code WriteNewFile(const std::filesystem::path& path, std::string_view bytes) {
  return CreateNewFile(path, [bytes](const std::filesystem::path& temporary) mutable {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
      return Errno();
    std::error_code error;
    while (!bytes.empty() && !error) {
      const ssize_t written = ::write(fd, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR)
        error = Errno();
      else if (written > 0)
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // A file system that is full may say so only when the file is closed.
    if (::close(fd) != 0 && !error)
      error = Errno();
    return error;
  });
}

}  // namespace tallerion

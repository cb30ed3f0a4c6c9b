#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace tallerion {

// Writes the bytes to a file that does not exist yet, created exclusively (O_EXCL), so that no
// file is ever written over, even one made at the same moment. A write that fails removes the
// file again, so no half of it is left. Returns the system's error, std::errc::file_exists for a
// name already taken.
std::error_code WriteNewFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tallerion

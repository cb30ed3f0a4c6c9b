#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace tallerion {

// Makes a new file at `path` that was not there before, never over one that is, even one made
// at the same moment: `write` fills a temporary file in the same folder, which then takes the
// name only if it is still free. When `write` fails (returns an error), or the name is taken,
// the temporary file is removed, so no half of a file is ever left. Returns the system's reason
// for a failure (std::errc::file_exists for a name already taken), or `write`'s own.
std::error_code CreateNewFile(
    const std::filesystem::path& path,
    const std::function<std::error_code(const std::filesystem::path& temporary)>& write);

// The same for bytes at hand.
std::error_code WriteNewFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tallerion

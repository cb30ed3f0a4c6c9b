#pragma once

#include <filesystem>
#include <functional>
#include <system_error>

namespace tallerion {

// Makes a new file at `path` that was not there before, never over one that is: `write` fills a
// temporary file in the same folder, which then takes the name only if it is still free. When
// `write` fails (returns false), or the name is taken, the temporary file is removed and nothing
// is left behind. Returns the system's reason for a failure (file_exists for a taken name), or
// an empty code; a failing `write` gives io_error.
std::error_code CreateNewFile(const std::filesystem::path& path,
                              const std::function<bool(const std::filesystem::path&)>& write);

}  // namespace tallerion

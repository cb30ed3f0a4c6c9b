#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace tallerion {

// Text read as Windows-1250, the code page of Hungarian Windows, converted to UTF-8 with glibc's
// iconv; or the offset of the first byte that code page leaves undefined.
std::variant<std::string, std::size_t> Windows1250ToUtf8(std::string_view bytes);

}  // namespace tallerion

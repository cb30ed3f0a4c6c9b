#pragma once

#include <string_view>

namespace tallerion {

// The Hungarian translation of a message from po/hu.po, compiled into the program: the screens
// speak Hungarian whatever the locale, and some of their texts are report messages. A message
// without a translation comes back as it is.
std::string_view HungarianText(std::string_view message);

}  // namespace tallerion

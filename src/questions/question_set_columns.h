#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tallerion {

// The columns of a question set, in the order the writer puts them; the reader takes them in any
// order, by either name.
enum Column : std::size_t { kLevel, kQuestion, kA, kB, kC, kD, kCorrect, kColumnCount };

struct ColumnNames {
  std::string_view hungarian;  // what the writer puts in the header
  std::string_view english;    // also read; empty where both languages write the same
};
inline constexpr std::array<ColumnNames, kColumnCount> kColumnNames{{{"szint", "level"},
                                                                     {"kérdés", "question"},
                                                                     {"A", ""},
                                                                     {"B", ""},
                                                                     {"C", ""},
                                                                     {"D", ""},
                                                                     {"helyes", "correct"}}};

}  // namespace tallerion

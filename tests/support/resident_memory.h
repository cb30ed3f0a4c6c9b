#pragma once

#include <cctype>
#include <cstddef>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace tallerion::testing {

// How much of each file mapping of this process lies in its memory: the file's path and the
// mapping's Rss in KiB, from /proc/self/smaps, a pair for each mapping.
inline std::vector<std::pair<std::string, std::size_t>> ResidentKiBByMapping() {
  std::vector<std::pair<std::string, std::size_t>> resident;
  std::ifstream smaps("/proc/self/smaps");
  std::string file;
  for (std::string line; std::getline(smaps, line);) {
    const bool mapping_line = !line.empty() &&
                              std::isxdigit(static_cast<unsigned char>(line[0])) != 0 &&
                              line.find(' ') > line.find('-');
    if (mapping_line) {
      const std::size_t path = line.find('/');
      file = path == std::string::npos ? "" : line.substr(path);
    } else if (!file.empty() && line.starts_with("Rss:")) {
      resident.emplace_back(file, std::stoul(line.substr(4)));
    }
  }
  return resident;
}

}  // namespace tallerion::testing

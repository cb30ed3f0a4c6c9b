#pragma once

#include <string>
#include <vector>

namespace tallerion {

// What the desktop's file chooser is asked to show: its title, and named filters by file-name
// pattern and MIME type (the first filter is the one in use when it opens).
struct FileFilter {
  std::string name;
  std::vector<std::string> globs;
  std::vector<std::string> mime_types;
  friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

struct FileChooserRequest {
  std::string title;
  std::vector<FileFilter> filters;
  friend bool operator==(const FileChooserRequest&, const FileChooserRequest&) = default;
};

}  // namespace tallerion

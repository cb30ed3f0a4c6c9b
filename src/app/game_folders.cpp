#include "app/game_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace tallerion {

namespace {

namespace fs = std::filesystem;

bool HoldsData(const fs::path& folder) {
  std::error_code error;
  return fs::is_directory(folder / "pictures", error);
}

fs::path InstalledDataFolder(const fs::path& program) {
  return program.parent_path().parent_path() / "share" / "tallerion";
}

// Creates each missing folder of the path, private to the player as the XDG base directories
// ask; one that exists is left as it is.
void MakeFolders(const fs::path& folder) {
  fs::path built;
  for (const fs::path& part : folder) {
    built /= part;
    if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST)
      throw FolderError("cannot create the state folder " + folder.string() + ": " +
                        std::strerror(errno));
  }
  std::error_code error;
  if (!fs::is_directory(folder, error))
    throw FolderError("cannot create the state folder " + folder.string() +
                      ": something else of that name is in the way");
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    throw FolderError("cannot write to the state folder " + folder.string() + ": " +
                      std::strerror(errno));
}

}  // namespace

fs::path FindDataFolder(const fs::path& program) {
  if (HoldsData(program.parent_path()))
    return program.parent_path();
  if (HoldsData(InstalledDataFolder(program)))
    return InstalledDataFolder(program).lexically_normal();
  return {};
}

fs::path PlayerStateFolder(const char* xdg_state_home, const char* home) {
  fs::path base;
  // The XDG base directory rules ignore a relative path.
  if (xdg_state_home != nullptr && fs::path(xdg_state_home).is_absolute()) {
    base = xdg_state_home;
  } else if (home != nullptr && fs::path(home).is_absolute()) {
    base = fs::path(home) / ".local" / "state";
  } else {
    throw FolderError(
        "cannot find a state folder: neither XDG_STATE_HOME nor HOME is an absolute path");
  }
  const fs::path folder = (base / "tallerion").lexically_normal();
  MakeFolders(folder);
  return folder;
}

GameFolders FindGameFolders(const fs::path& program, const fs::path& working_directory,
                            const char* xdg_state_home, const char* home) {
  const fs::path data = FindDataFolder(program);
  if (data.empty()) {
    throw FolderError("cannot find the game's pictures and sounds, neither beside the program (" +
                      program.parent_path().string() + ") nor in " +
                      InstalledDataFolder(program).lexically_normal().string());
  }
  if (data == program.parent_path())
    return {data, working_directory, false};
  return {data, PlayerStateFolder(xdg_state_home, home), true};
}

}  // namespace tallerion

#include "app/game_folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "app/messages.h"

namespace tallerion {

namespace {

namespace fs = std::filesystem;

bool HoldsData(const fs::path& folder) {
  std::error_code error;
  return fs::is_directory(folder / "pictures", error);
}

// Creates each missing folder of the path, private to the player as the XDG base directories
// ask; one that exists is left as it is.
void MakeFolders(const fs::path& folder) {
  fs::path built;
  for (const fs::path& part : folder) {
    built /= part;
    if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
      const int failure = errno;
      throw StateFolderError(
          Tr("cannot create the state folder {1}: {2}", {folder.string(), std::strerror(failure)}),
          folder, failure);
    }
  }
  std::error_code error;
  if (!fs::is_directory(folder, error))
    throw StateFolderError(
        Tr("cannot create the state folder {1}: something else of that name is in the way",
           {folder.string()}),
        folder, 0);
  if (const int failure = WriteErrorIn(folder); failure != 0)
    throw StateFolderError(
        Tr("cannot write to the state folder {1}: {2}", {folder.string(), std::strerror(failure)}),
        folder, failure);
}

}  // namespace

int WriteErrorIn(const fs::path& folder) {
  const fs::path probe = folder / (".tallerion-probe-" + std::to_string(::getpid()));
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0)
    return errno;
  ::close(fd);
  ::unlink(probe.c_str());
  return 0;
}

std::vector<fs::path> DataFolderCandidates(const fs::path& program) {
  const fs::path folder = program.parent_path();
  const fs::path prefix = folder.parent_path();
  return {folder, (prefix / "share" / "tallerion").lexically_normal(),
          (prefix / "share" / "games" / "tallerion").lexically_normal()};
}

fs::path FindDataFolder(const fs::path& program) {
  for (const fs::path& folder : DataFolderCandidates(program)) {
    if (HoldsData(folder))
      return folder;
  }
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
        Tr("cannot find a state folder: neither XDG_STATE_HOME nor HOME is an absolute path"));
  }
  const fs::path folder = (base / "tallerion").lexically_normal();
  MakeFolders(folder);
  return folder;
}

GameFolders FindGameFolders(const fs::path& program, const fs::path& working_directory,
                            const char* xdg_state_home, const char* home) {
  const fs::path data = FindDataFolder(program);
  if (data.empty()) {
    std::string tried;
    for (const fs::path& folder : DataFolderCandidates(program))
      tried += (tried.empty() ? "" : ", ") + folder.string();
    throw FolderError(Tr("cannot find the game's pictures and sounds; looked in {1}", {tried}));
  }
  if (data != program.parent_path())
    return {data, PlayerStateFolder(xdg_state_home, home), true, {}};
  // A game whose state files cannot be written judges every answer wrong (the right letter
  // reads back empty), so it moves to a folder it can write to.
  const int failure = WriteErrorIn(working_directory);
  if (failure == 0)
    return {data, working_directory, false, {}};
  const fs::path state = PlayerStateFolder(xdg_state_home, home);
  return {data, state, false,
          Tr("cannot write to the folder {1} ({2}); the state files go to {3}",
             {working_directory.string(), std::strerror(failure), state.string()})};
}

}  // namespace tallerion

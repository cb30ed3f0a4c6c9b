#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallerion {

// The game's two folders: the data folder holds the WAV files and pictures/, the state folder
// receives the state files. In the build tree the data lies beside the program and the state
// files go to the working directory; an installed game finds its data in ../share/tallerion
// (from bin/) or ../share/games/tallerion (from games/, as Debian lays games out) and keeps its
// state files in the player's own state folder.
struct GameFolders {
  std::filesystem::path data;
  std::filesystem::path state;
  bool installed = false;
  // Said once at start when the state files could not go where they usually go: one line.
  std::string notice;
};

// The folders cannot be had; the message is one line for the player.
struct FolderError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// No state folder can be written to: the game cannot keep a game's state and does not start.
struct StateFolderError : FolderError {
  StateFolderError(const std::string& message, std::filesystem::path folder_, int error_)
      : FolderError(message), folder(std::move(folder_)), error(error_) {}
  std::filesystem::path folder;
  // The errno of the failure, or 0 when something that is not a folder is in the way.
  int error;
};

// True when a file can be made in the folder; otherwise the errno of the attempt. Trying is the
// one sure way: permissions, read-only mounts and access lists all have their say.
int WriteErrorIn(const std::filesystem::path& folder);

// The folders that may hold the data for the program at this path, in the order they are tried.
std::vector<std::filesystem::path> DataFolderCandidates(const std::filesystem::path& program);

// The first of them that holds the data, or an empty path if none does.
std::filesystem::path FindDataFolder(const std::filesystem::path& program);

// $XDG_STATE_HOME/tallerion, or ~/.local/state/tallerion when that variable is unset, empty or
// relative; created (private to the player) if missing. Throws FolderError if it cannot be
// created or written to. Either value may be null.
std::filesystem::path PlayerStateFolder(const char* xdg_state_home, const char* home);

// Both folders for the program at this path, the working directory and the environment given.
// In the build tree the state files go to the working directory; where that cannot be written
// to, to the player's state folder, with a notice that says so.
GameFolders FindGameFolders(const std::filesystem::path& program,
                            const std::filesystem::path& working_directory,
                            const char* xdg_state_home, const char* home);

}  // namespace tallerion

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "app/game_folders.h"
#include "support/temp_dir.h"

namespace tallerion {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

TEST(GameFolders, DataIsBesideTheProgramInTheBuildTreeAndInShareWhenInstalled) {
  struct Case {
    const char* name;
    std::vector<const char*> folders;  // made under the temporary root
    const char* program;
    const char* data;  // "" for none
    bool installed;
  };
  const Case cases[] = {
      {"build tree", {"build/game/pictures"}, "build/game/tallerion", "build/game", false},
      {"installed",
       {"usr/bin", "usr/share/tallerion/pictures"},
       "usr/bin/tallerion",
       "usr/share/tallerion",
       true},
      {"installed as Debian lays out games",
       {"usr/games", "usr/share/games/tallerion/pictures"},
       "usr/games/tallerion",
       "usr/share/games/tallerion",
       true},
      {"beside wins",
       {"usr/bin/pictures", "usr/share/tallerion/pictures"},
       "usr/bin/tallerion",
       "usr/bin",
       false},
      {"share without pictures",
       {"usr/bin", "usr/share/tallerion", "usr/share/games/tallerion"},
       "usr/bin/tallerion",
       "",
       false},
  };
  for (const Case& c : cases) {
    TempDir root;
    for (const char* folder : c.folders)
      fs::create_directories(root.path() / folder);
    fs::create_directories(root.path() / "cwd");
    const fs::path program = root.path() / c.program;
    const fs::path state_home = root.path() / "state";
    const std::string data = std::string(c.data).empty() ? "" : (root.path() / c.data).string();
    EXPECT_EQ(FindDataFolder(program).string(), data) << c.name;
    if (data.empty()) {
      EXPECT_THROW(FindGameFolders(program, root.path(), state_home.c_str(), nullptr), FolderError)
          << c.name;
      continue;
    }
    const GameFolders folders =
        FindGameFolders(program, root.path() / "cwd", state_home.c_str(), nullptr);
    EXPECT_EQ(folders.installed, c.installed) << c.name;
    EXPECT_EQ(folders.state, c.installed ? state_home / "tallerion" : root.path() / "cwd")
        << c.name;
  }
}

TEST(GameFolders, NoDataIsOneLineNamingEveryFolderTried) {
  TempDir root;
  fs::create_directories(root.path() / "usr" / "games");
  const fs::path program = root.path() / "usr" / "games" / "tallerion";
  try {
    FindGameFolders(program, root.path(), nullptr, nullptr);
    ADD_FAILURE() << "no error";
  } catch (const FolderError& error) {
    const std::string message = error.what();
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    for (const char* folder : {"/usr/games", "/usr/share/tallerion", "/usr/share/games/tallerion"})
      EXPECT_NE(message.find(root.path().string() + folder), std::string::npos)
          << folder << " not named: " << message;
  }
}

TEST(GameFolders, TheInstalledGameKeepsItsStateInThePlayersStateFolder) {
  TempDir root;
  const fs::path home = root.path() / "home";
  const fs::path xdg = root.path() / "xdg";
  struct Case {
    const char* name;
    const char* xdg_state_home;
    const char* home;
    fs::path expected;
  };
  const Case cases[] = {
      {"XDG_STATE_HOME", xdg.c_str(), home.c_str(), xdg / "tallerion"},
      {"HOME when XDG_STATE_HOME is unset", nullptr, home.c_str(),
       home / ".local" / "state" / "tallerion"},
      {"HOME when XDG_STATE_HOME is empty", "", home.c_str(),
       home / ".local" / "state" / "tallerion"},
      {"a relative XDG_STATE_HOME is ignored", "state", home.c_str(),
       home / ".local" / "state" / "tallerion"},
  };
  for (const Case& c : cases) {
    const fs::path folder = PlayerStateFolder(c.xdg_state_home, c.home);
    EXPECT_EQ(folder, c.expected) << c.name;
    EXPECT_TRUE(fs::is_directory(folder)) << c.name;
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << c.name << ": created private to the player";
    // Found again as it is.
    EXPECT_EQ(PlayerStateFolder(c.xdg_state_home, c.home), c.expected) << c.name;
  }
}

TEST(GameFolders, AStateFolderThatCannotBeHadIsOneClearError) {
  TempDir root;
  root.Put("file", "not a folder");
  const fs::path under_file = root.path() / "file" / "state";
  const fs::path is_file = root.path();
  root.Put("tallerion", "");  // $XDG_STATE_HOME/tallerion is a file
  struct Case {
    const char* name;
    const char* xdg_state_home;
    const char* home;
    const char* says;
  };
  const Case cases[] = {
      {"a file in the way", under_file.c_str(), nullptr, "cannot create the state folder"},
      {"the folder's name taken by a file", is_file.c_str(), nullptr,
       "something else of that name"},
      {"no usable variable", nullptr, nullptr, "neither XDG_STATE_HOME nor HOME"},
      {"relative HOME", nullptr, "home", "neither XDG_STATE_HOME nor HOME"},
  };
  for (const Case& c : cases) {
    try {
      PlayerStateFolder(c.xdg_state_home, c.home);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const FolderError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(c.says), std::string::npos) << c.name << ": " << message;
      EXPECT_EQ(message.find('\n'), std::string::npos) << c.name;
    }
  }
}

}  // namespace
}  // namespace tallerion

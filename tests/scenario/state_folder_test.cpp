#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game_folders.h"
#include "game_fixture.h"
#include "game_player.h"
#include "screens/prize_screen.h"

namespace tallerion {
namespace {

namespace fs = std::filesystem;
using testing::GameFixture;
using testing::Player;
using testing::TempDir;

// Started in a folder it cannot write to, the game keeps its state files in the player's state
// folder, says so, and judges a right answer right (it used to read back an empty correct letter
// and judge every answer wrong).
TEST(StateFolder, AFolderThatCannotBeWrittenToStillJudgesARightAnswerRight) {
  TempDir root;
  fs::create_directories(root.path() / "game" / "pictures");
  const fs::path xdg = root.path() / "state";
  // No file can be made in /proc/self by anyone, root included.
  const GameFolders folders =
      FindGameFolders(root.path() / "game" / "tallerion", "/proc/self", xdg.c_str(), nullptr);
  ASSERT_EQ(folders.state, xdg / "tallerion");
  EXPECT_NE(folders.notice.find("/proc/self"), std::string::npos) << folders.notice;
  EXPECT_NE(folders.notice.find(folders.state.string()), std::string::npos) << folders.notice;

  GameFixture game(folders.state);
  game.platform.ClickAt(1, "Label1");
  // The first question answered right, then the prize taken at the second.
  Player player;
  player.plan = [](long long progress) {
    return progress == 0 ? Player::Move::Right : Player::Move::WalkAway;
  };
  player.Play(game, 8, 60);
  EXPECT_FALSE(game.StartAndRun());
  ASSERT_EQ(player.moves.size(), 2u);
  EXPECT_EQ(game.app.Screens().Front(), &game.app.Form8());
  EXPECT_EQ(game.app.Form8().Label4.Caption(), "5 000 Ft") << "the right answer counted";
}

// A writable working directory keeps the state files, and nothing is said.
TEST(StateFolder, AWritableFolderKeepsTheStateFiles) {
  TempDir root;
  fs::create_directories(root.path() / "game" / "pictures");
  const GameFolders folders =
      FindGameFolders(root.path() / "game" / "tallerion", root.path(), nullptr, nullptr);
  EXPECT_EQ(folders.state, root.path());
  EXPECT_TRUE(folders.notice.empty());
  EXPECT_TRUE(fs::is_empty(root.path() / "game" / "pictures"));
  EXPECT_EQ(std::distance(fs::directory_iterator(root.path()), fs::directory_iterator()), 1)
      << "the probe for writing is gone";
}

}  // namespace
}  // namespace tallerion

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <cairo.h>

#include <cstdlib>

#include "game_fixture.h"
#include "game_player.h"
#include "media/mixer_sound_output.h"
#include "media/sound.h"
#include "screen_scenes.h"
#include "screens/continue_screen.h"
#include "screens/game_screen.h"
#include "screens/prize_ladder.h"
#include "screens/prize_screen.h"
#include "screens/wrong_answer_screen.h"
#include "toolkit/picture_cache.h"
#include "toolkit/renderer.h"

namespace tallerion {
namespace {

using Operation = StateFiles::Operation;
using testing::GameFixture;
using testing::Player;

// How a state file is broken for a whole session.
enum class Fault {
  Missing,     // every read finds nothing, every delete fails
  Directory,   // a directory stands at its name from the start
  Unreadable,  // every read fails
  Unwritable,  // every write fails
};

const char* NameOf(Fault fault) {
  switch (fault) {
    case Fault::Missing:
      return "missing";
    case Fault::Directory:
      return "a directory";
    case Fault::Unreadable:
      return "unreadable";
    case Fault::Unwritable:
      return "unwritable";
  }
  return "";
}

// What a session saw at its checkpoints.
struct Seen {
  std::string prize_after_right;  // Form7's prize after the first right answer
  std::string progress_after_right;
  std::string wrong_prize;      // Form9's safe prize
  std::string walk_away_prize;  // Form8's prize
  std::string name_shown;       // Form8's name
  std::vector<std::string> percentages;
  bool ended = false;
};

// The bytes of a state file as the test sees them; nothing for a directory or no file.
std::string ReadIfFile(const GameFixture& game, const std::string& name) {
  return std::filesystem::is_regular_file(game.dir.path() / name) ? game.dir.Get(name) : "";
}

// One session touches every state file at every step that uses it: a new game, the three
// lifelines, a right answer and "Tovább", a wrong answer and its result screen, a new game and
// a walk-away, a new game left mid-reveal, the name entry, and the exit entry.
Seen PlaySession(GameFixture& game) {
  Seen seen;
  auto& platform = game.platform;
  // A click that happens only if the control is on the screen in front then: a fault may have
  // taken the game elsewhere.
  const auto tap = [&](double at, const char* control) {
    platform.ProbeAt(at, [&game, at, control] {
      const Form* front = game.app.Screens().Front();
      if (front != nullptr && front->Find(control) != nullptr)
        game.platform.ClickAt(at, control);
    });
  };
  const auto answer = [&](double at, bool right) {
    platform.ProbeAt(at, [&game, at, right] {
      const std::string file = ReadIfFile(game, "jovalasz.xxx");
      char correct = file.empty() ? 'A' : file[0];
      if (correct < 'A' || correct > 'D')
        correct = 'A';
      const char chosen = right ? correct : (correct == 'A' ? 'B' : 'A');
      if (game.app.Screens().Front() == &game.app.Form6())
        game.platform.ClickAt(at, Player::LabelOf(chosen));
    });
  };
  tap(1, "Label1");
  tap(9, "Command1");
  tap(15, "Label28");
  tap(17, "Label27");
  tap(21, "Label26");
  platform.ProbeAt(25.5, [&] {
    const screens::Form6& form = game.app.Form6();
    for (const Label* percent : {&form.Label30, &form.Label31, &form.Label32, &form.Label33})
      seen.percentages.push_back(percent->Caption());
  });
  answer(26, true);
  platform.ProbeAt(35.5, [&] {
    if (game.app.Screens().Front() == &game.app.Form7())
      seen.prize_after_right = game.app.Form7().Label1.Caption();
    seen.progress_after_right = ReadIfFile(game, "tart.ker");
  });
  tap(36, "Label2");
  tap(37, "Command1");
  answer(43, false);
  platform.ProbeAt(50.5, [&] {
    if (game.app.Screens().Front() == &game.app.Form9())
      seen.wrong_prize = game.app.Form9().Label4.Caption();
  });
  tap(51, "Command1");
  tap(52, "Label1");
  tap(56, "Command1");
  tap(62, "Command3");
  platform.ProbeAt(66.5, [&] {
    if (game.app.Screens().Front() == &game.app.Form8()) {
      seen.walk_away_prize = game.app.Form8().Label4.Caption();
      seen.name_shown = game.app.Form8().Label2.Caption();
    }
  });
  tap(67, "Command1");
  tap(68, "Label1");
  tap(72, "Command1");
  tap(74, "Command2");
  tap(75, "Label4");
  platform.TypeAt(79, "Teszt Elek");
  tap(80, "Command1");
  tap(81, "Label5");
  seen.ended = game.StartAndRun();
  return seen;
}

void Break(GameFixture& game, const std::string& file, Fault fault) {
  if (fault == Fault::Directory) {
    std::filesystem::create_directory(game.dir.path() / file);
    game.dir.Put(file + "/kept", "x");
    return;
  }
  game.app.State().InjectFaults([file, fault](Operation operation, std::string_view name) {
    if (name != file)
      return false;
    switch (fault) {
      case Fault::Missing:
        return operation != Operation::Write;
      case Fault::Unreadable:
        return operation == Operation::Read;
      case Fault::Unwritable:
        return operation == Operation::Write;
      case Fault::Directory:
        return false;
    }
    return false;
  });
}

// The prize texts a screen may show: the ladder's and "0 Ft".
bool IsPrize(const std::string& text) {
  if (text == "0 Ft")
    return true;
  for (int k = 1; k <= 15; ++k) {
    if (text == screens::PrizeText(k))
      return true;
  }
  return false;
}

// A poll caption: nothing, or a share of 0 to 100 followed by "%".
bool IsPercentage(const std::string& text) {
  if (text.empty())
    return true;
  if (text.size() < 2 || text.size() > 4 || text.back() != '%')
    return false;
  const std::string digits = text.substr(0, text.size() - 1);
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
         std::stoi(digits) <= 100;
}

void ExpectSaneSession(const Seen& seen, const GameFixture& game, const std::string& label) {
  EXPECT_TRUE(seen.ended) << label << ": the exit entry ends the program";
  EXPECT_TRUE(game.platform.Messages().empty()) << label;
  for (const std::string* prize :
       {&seen.prize_after_right, &seen.wrong_prize, &seen.walk_away_prize}) {
    if (!prize->empty()) {
      EXPECT_TRUE(IsPrize(*prize)) << label << ": " << *prize;
    }
  }
  for (const std::string& percent : seen.percentages)
    EXPECT_TRUE(IsPercentage(percent)) << label << ": " << percent;
  // Nothing but the state files, and a directory of a state file's name kept whole.
  for (const auto& entry : std::filesystem::directory_iterator(game.dir.path())) {
    const std::string name = entry.path().filename().string();
    const auto& names = StateFiles::AllNames();
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << label << ": " << name;
    if (entry.is_directory()) {
      EXPECT_TRUE(game.dir.Has(name + "/kept")) << label << ": " << name;
    }
  }
}

TEST(FaultInjection, SessionWithoutFaultsIsTheReference) {
  GameFixture game;
  const Seen seen = PlaySession(game);
  ExpectSaneSession(seen, game, "no fault");
  EXPECT_EQ(seen.prize_after_right, "5 000 Ft");
  EXPECT_EQ(seen.progress_after_right, " 1 \r\n");
  EXPECT_EQ(seen.wrong_prize, "0 Ft");
  EXPECT_EQ(seen.walk_away_prize, "0 Ft");
  EXPECT_EQ(seen.name_shown, "Anonymus");
  ASSERT_EQ(seen.percentages.size(), 4u);
  EXPECT_EQ(std::count(seen.percentages.begin(), seen.percentages.end(), ""), 2)
      << "two bars after the fifty-fifty on the same question";
  for (const auto name : StateFiles::AllNames())
    EXPECT_FALSE(game.dir.Has(name)) << name << " outlived the exit";
}

// Every state file, broken each way for a whole session: no crash, no message, no garbage,
// the progress kept wherever the progress file itself is sound, and the exit still ends it.
TEST(FaultInjection, EveryStateFileBrokenEveryWay) {
  for (const auto file_name : StateFiles::AllNames()) {
    const std::string file(file_name);
    for (const Fault fault :
         {Fault::Missing, Fault::Directory, Fault::Unreadable, Fault::Unwritable}) {
      GameFixture game;
      Break(game, file, fault);
      const Seen seen = PlaySession(game);
      const std::string label = file + " " + NameOf(fault);
      ExpectSaneSession(seen, game, label);
      const bool letter_sound = file != "jovalasz.xxx";
      if (file != "tart.ker" && letter_sound) {
        EXPECT_EQ(seen.prize_after_right, "5 000 Ft") << label;
        EXPECT_EQ(seen.progress_after_right, " 1 \r\n") << label;
      }
      if (letter_sound) {
        EXPECT_EQ(seen.wrong_prize, "0 Ft") << label;
      }
    }
  }
}

TEST(FaultInjection, AWorkingDirectoryThatCannotBeWritten) {
  GameFixture game;
  game.app.State().InjectFaults(
      [](Operation operation, std::string_view) { return operation != Operation::Read; });
  const Seen seen = PlaySession(game);
  ExpectSaneSession(seen, game, "read-only folder");
  // Without its letter file no answer can be judged right: every answer ends the game.
  EXPECT_EQ(seen.prize_after_right, "");
  EXPECT_EQ(seen.wrong_prize, "");
  EXPECT_TRUE(std::filesystem::is_empty(game.dir.path()));
}

// Each picture missing, then broken: every screen of every scene still paints, without a crash
// or a sanitizer report.
TEST(FaultInjection, EveryPictureMissingOrBroken) {
  const std::filesystem::path pictures = std::filesystem::path(TALLERION_GAME_DIR) / "pictures";
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(pictures))
    names.push_back(entry.path().filename().string());
  ASSERT_GE(names.size(), 13u);
  for (const std::string& name : names) {
    for (const bool broken : {false, true}) {
      testing::TempDir copy;
      for (const std::string& other : names) {
        if (other != name)
          std::filesystem::copy_file(pictures / other, copy.path() / other);
      }
      if (broken)
        copy.Put(name, "<svg this is not");
      PictureCache cache(copy.path());
      for (const std::string& scene : tools::SceneNames()) {
        GameFixture game;
        Form& form = tools::EnterScene(game.app, game.platform, scene);
        SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 160, 120));
        cairo_t* cr = cairo_create(surface.get());
        PaintForm(cr, form, 160, 120, cache);
        EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS) << name << " " << scene;
        cairo_destroy(cr);
      }
    }
  }
}

// Each sound missing, then broken, through the real mixer on a device that plays into nothing:
// every request still counts as played, so no message ever comes up.
TEST(FaultInjection, EverySoundMissingOrBroken) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::filesystem::path game_dir(TALLERION_GAME_DIR);
  std::vector<std::string> sounds;
  for (const auto& entry : std::filesystem::directory_iterator(game_dir)) {
    if (entry.path().extension() == ".wav")
      sounds.push_back(entry.path().filename().string());
  }
  ASSERT_EQ(sounds.size(), 14u);
  for (const std::string& fault_in : sounds) {
    for (const bool broken : {false, true}) {
      testing::TempDir copy;
      for (const std::string& other : sounds) {
        if (other != fault_in)
          std::filesystem::copy_file(game_dir / other, copy.path() / other);
      }
      if (broken)
        copy.Put(fault_in, "RIFF\x10\0\0\0WAVEfmt broken");
      HeadlessPlatform platform(0.0);
      MixerSoundOutput mixer(copy.path());
      ASSERT_TRUE(mixer.HasDevice());
      Sound sound(mixer, platform);
      for (const std::string& file : sounds) {
        EXPECT_TRUE(sound.PlayLoop(file)) << fault_in << " " << file;
        EXPECT_TRUE(sound.PlayOnce(file)) << fault_in << " " << file;
      }
      EXPECT_TRUE(sound.StopSound());
      EXPECT_TRUE(platform.Messages().empty()) << fault_in;
    }
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace tallerion

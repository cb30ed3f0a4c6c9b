#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "classvote/class_room.h"
#include "game_fixture.h"
#include "screens/game_screen.h"
#include "screens/main_menu.h"
#include "support/painted_screen.h"

namespace tallerion {
namespace {

using Entry = RecordingSoundOutput::Entry;
using screens::Form6;

// The class's phones as a script: the votes planned for the next poll come in as soon as it
// opens.
class FakeClassRoom : public classvote::ClassRoom {
 public:
  std::string Url() const override { return "http://127.0.0.1:40123/ABCDEF/"; }
  int Joined() const override { return joined; }
  void OpenPoll(const classvote::PhonePoll& poll, int seconds) override {
    opened.push_back(poll);
    open_seconds = seconds;
    is_open = true;
    for (classvote::PhoneVote vote : planned) {
      vote.poll = poll.number;
      waiting.push_back(vote);
    }
  }
  void ClosePoll() override {
    is_open = false;
    ++closes;
  }
  std::vector<classvote::PhoneVote> TakeVotes() override { return std::exchange(waiting, {}); }

  int joined = 0;
  std::vector<classvote::PhoneVote> planned;
  std::vector<classvote::PhonePoll> opened;
  std::vector<classvote::PhoneVote> waiting;
  int open_seconds = 0;
  bool is_open = false;
  int closes = 0;
};

// A game with the class vote on, whose first question (correct letter B) is open from 15 on.
struct ClassGame : testing::GameFixture {
  ClassGame() {
    app.UseClassVote(room);
    platform.ClickAt(1, "Label1");
    NextDrawIsSlot12();
    platform.ClickAt(10, "Command1");
    platform.ProbeAt(15.2, [this] { dir.Put("jovalasz.xxx", "B\r\n"); });
    // Row 22 of the built-in table, drawn whether the class votes or not.
    platform.ProbeAt(15.5, [this] { random.Queue({0.66}); });
  }
  void Vote(const std::string& phone, int option) { room.planned.push_back({phone, 0, option}); }
  void Run(double until) {
    platform.StopAt(until);
    EXPECT_FALSE(StartAndRun());
  }
  std::vector<std::string> Captions() {
    Form6& form = app.Form6();
    return {form.Label30.Caption(), form.Label31.Caption(), form.Label32.Caption(),
            form.Label33.Caption()};
  }
  std::vector<Entry> SoundsFrom(double at) const {
    std::vector<Entry> after;
    for (const Entry& e : sound.Log()) {
      if (e.at >= at)
        after.push_back(e);
    }
    return after;
  }
  FakeClassRoom room;
};

TEST(ClassVote, EveryPhoneVotedClosesAtOnceAndTheChartShowsTheRealShares) {
  ClassGame game;
  game.room.joined = 3;
  game.Vote("p1", 1);
  game.Vote("p2", 1);
  game.Vote("p3", 0);
  game.Vote("p3", 2);  // p3 changes its mind: the last vote counts
  game.platform.ClickAt(16, "Label26");
  game.Run(25);
  ASSERT_EQ(game.room.opened.size(), 1u);
  const classvote::PhonePoll& poll = game.room.opened[0];
  EXPECT_EQ(poll.question, game.app.Form6().Label6.Caption());
  for (int option = 0; option < 4; ++option)
    EXPECT_EQ(poll.options[option], game.app.Form6().TextLabel(option).Caption());
  EXPECT_EQ(game.room.open_seconds, 20);
  EXPECT_FALSE(game.room.is_open);
  EXPECT_EQ(game.Captions(), (std::vector<std::string>{"0%", "67%", "33%", "0%"}));
  EXPECT_EQ(game.app.Form6().Get<Label>("ClassVoteCount").Caption(), "3 szavazat");
  EXPECT_TRUE(game.app.Form6().Get<Label>("ClassVoteCount").Visible());
  EXPECT_FALSE(game.app.Form6().Get<Label>("ClassVoteCountdown").Visible());
  // The poll's own sounds and four seconds, as without the class.
  EXPECT_EQ(game.SoundsFrom(16),
            (std::vector<Entry>{{16, "once", "help3.wav"}, {20, "loop", "gond.wav"}}));
  EXPECT_EQ(game.dir.Get("volt.hlp"), "1\r\n");
  EXPECT_FALSE(game.dir.Has("xxx.xxx"));
  EXPECT_TRUE(game.random.AllUsed());
}

TEST(ClassVote, NoVoteInTwentySecondsShowsTheBuiltInAudienceAndSaysSo) {
  ClassGame game;
  game.room.joined = 2;
  game.platform.ClickAt(16, "Label26");
  game.platform.ProbeAt(26.5, [&] {
    EXPECT_TRUE(game.room.is_open);
    const Label& countdown = game.app.Form6().Get<Label>("ClassVoteCountdown");
    EXPECT_TRUE(countdown.Visible());
    EXPECT_NE(countdown.Caption().find("10 mp"), std::string::npos) << countdown.Caption();
  });
  game.Run(45);
  // Row 22 for correct B.
  EXPECT_EQ(game.Captions(), (std::vector<std::string>{"27%", "29%", "16%", "28%"}));
  EXPECT_EQ(game.app.Form6().Get<Label>("ClassVoteCount").Caption(),
            "0 szavazat: a beépített közönség");
  EXPECT_EQ(game.SoundsFrom(16),
            (std::vector<Entry>{{36, "once", "help3.wav"}, {40, "loop", "gond.wav"}}));
}

TEST(ClassVote, AfterTheFiftyFiftyThePhonesGetItsTwoOptions) {
  ClassGame game;
  game.room.joined = 1;
  game.Vote("p1", 0);
  game.platform.ClickAt(16, "Label28");
  game.platform.ProbeAt(17.5, [&] { game.random.Queue({0.3}); });  // pair 1
  game.platform.ClickAt(18, "Label26");
  game.Run(30);
  ASSERT_EQ(game.room.opened.size(), 1u);
  const auto& options = game.room.opened[0].options;
  EXPECT_TRUE(options[0] && options[1]);  // B and its partner A
  EXPECT_FALSE(options[2] || options[3]);
  EXPECT_EQ(game.app.Form6().Label31.Caption(), "0%");
  EXPECT_EQ(game.app.Form6().Label30.Caption(), "100%");
  EXPECT_FALSE(game.app.Form6().Label32.Visible());
}

TEST(ClassVote, LeavingForTheMenuEndsTheVoteSilently) {
  ClassGame game;
  game.room.joined = 5;
  game.platform.ClickAt(16, "Label26");
  game.platform.ClickAt(18, "Command2");
  game.Run(45);
  EXPECT_EQ(game.room.closes, 1);
  EXPECT_FALSE(game.room.is_open);
  for (const Entry& e : game.SoundsFrom(16))
    EXPECT_NE(e.file, "help3.wav");
  EXPECT_TRUE(game.app.Form6().PaintedRects().empty());
}

// The joining panel, painted as a player sees it: the code's modules on whole pixels, pure black
// and white, and no control of the screen under it.
TEST(ClassVote, ThePanelIsCrispAndCoversNoControl) {
  ClassGame game;
  game.room.joined = 7;
  game.Run(16);
  for (Form* form :
       {static_cast<Form*>(&game.app.Form1()), static_cast<Form*>(&game.app.Form6())}) {
    const auto& code = form->Get<Matrix>("ClassVoteCode");
    ASSERT_GT(code.Size(), 20) << form->Name();
    EXPECT_NE(form->Get<Label>("ClassVoteAddress").Caption().find(game.room.Url()),
              std::string::npos);
    EXPECT_EQ(form->Get<Label>("ClassVotePhones").Caption().rfind("7 telefon", 0), 0u);
    for (const auto& control : form->Controls()) {
      if (!control->Visible() || control->Name().rfind("ClassVote", 0) == 0)
        continue;
      const Rect a = control->Box();
      for (const char* name : {"ClassVoteCode", "ClassVoteAddress", "ClassVotePhones"}) {
        const Rect b = form->Find(name)->Box();
        const bool overlap = a.left < b.left + b.width && b.left < a.left + a.width &&
                             a.top < b.top + b.height && b.top < a.top + a.height;
        // Lines end on the screen's edge beside the bottom band; they pass under nothing.
        EXPECT_FALSE(overlap && control->Kind() != ControlKind::Line)
            << form->Name() << ": " << name << " covers " << control->Name();
      }
    }
    for (const auto& [width, height] : {std::pair{640, 480}, std::pair{1920, 1080}}) {
      const testing::PaintedScreen screen(*form, width, height);
      // The square the painter fills: whole pixels per module, centred in the box.
      const Rect box = code.Box();
      const double left = screen.X(box.left);
      const double top = screen.Y(box.top);
      const double w = screen.X(box.left + box.width) - left;
      const double h = screen.Y(box.top + box.height) - top;
      const int across = code.Size() + 2 * code.Margin();
      const int module = static_cast<int>(std::floor(std::min(w, h))) / across;
      ASSERT_GE(module, 1) << form->Name() << ' ' << width;
      const int drawn = module * across;
      const int x0 = static_cast<int>(std::lround(left + (w - drawn) / 2.0));
      const int y0 = static_cast<int>(std::lround(top + (h - drawn) / 2.0));
      int dark = 0;
      int light = 0;
      for (int y = y0; y < y0 + drawn; ++y) {
        for (int x = x0; x < x0 + drawn; ++x) {
          const Colour c = screen.At(x, y);
          dark += c == Rgb(0, 0, 0);
          light += c == Rgb(255, 255, 255);
        }
      }
      // Nothing but the modules' black and white: no blurred edge, nothing of the screen.
      EXPECT_EQ(dark + light, drawn * drawn) << form->Name() << ' ' << width << 'x' << height;
      // Every module is whole: the top-left finder's dark ring starts a margin in.
      EXPECT_EQ(screen.At(x0 + code.Margin() * module, y0 + code.Margin() * module), Rgb(0, 0, 0));
      EXPECT_EQ(screen.At(x0 + code.Margin() * module - 1, y0 + code.Margin() * module),
                Rgb(255, 255, 255));
      EXPECT_GT(dark, 0);
    }
  }
}

}  // namespace
}  // namespace tallerion

#include "monkey.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string_view>

#include "app/app.h"
#include "app/program_exit.h"
#include "media/recording_sound_output.h"
#include "screens/game_screen.h"
#include "state/state_files.h"
#include "support/scripted_random.h"
#include "support/temp_dir.h"
#include "toolkit/headless_platform.h"

namespace tallerion::monkey {

namespace {

using Kind = Action::Kind;

constexpr std::array<std::pair<Kind, std::string_view>, 7> kKindNames{{
    {Kind::ClickControl, "click-control"},
    {Kind::ClickPoint, "click-point"},
    {Kind::MoveControl, "move-control"},
    {Kind::MovePoint, "move-point"},
    {Kind::Key, "key"},
    {Kind::Text, "text"},
    {Kind::Close, "close"},
}};

// Texts the monkey types: Hungarian letters, markup, record separators, controls, bad UTF-8.
constexpr std::array<std::string_view, 8> kTexts{
    "Kovács Ödön", "őű ŐŰ áéíóöúü", "<b>x</b>", "a,b \"c\"", "\r\n", "\x01\x7f", "\xff\xfe", "9"};

// Thrown from a check to stop the run where an invariant broke.
struct Broken {
  std::string what;
};

// Virtual seconds from one input to the next: mostly quick, sometimes long enough for a wait.
double NextGap(std::mt19937_64& random) {
  const double r = std::uniform_real_distribution<double>(0, 1)(random);
  if (r < 0.55)
    return 0.05 + r;  // 0.05 .. 0.6
  if (r < 0.9)
    return 1 + 12 * (r - 0.55);  // 1 .. 5.2
  return 5 + 150 * (r - 0.9);    // 5 .. 20
}

Kind NextKind(std::mt19937_64& random) {
  const int r = std::uniform_int_distribution<int>(0, 99)(random);
  if (r < 62)
    return Kind::ClickControl;
  if (r < 70)
    return Kind::ClickPoint;
  if (r < 78)
    return Kind::MoveControl;
  if (r < 84)
    return Kind::MovePoint;
  if (r < 93)
    return Kind::Key;
  return Kind::Text;
}

// What moves a game on, screen by screen: aimed at every third time, so that runs reach deep
// into games and many games are played.
const std::vector<std::string_view>& ProgressControls(const std::string& form) {
  static const std::map<std::string, std::vector<std::string_view>, std::less<>> kProgress{
      {"Form1", {"Label1"}},
      {"Form2", {"Command1"}},
      {"Form3", {"Label2", "Label1"}},
      {"Form4", {"Label1", "Label2"}},
      {"Form6", {"Command1", "Label7", "Label8", "Label9", "Label10", "Command3"}},
      {"Form7", {"Label2", "Label3"}},
      {"Form8", {"Command1"}},
      {"Form9", {"Command1"}},
  };
  static const std::vector<std::string_view> kNone;
  const auto it = kProgress.find(form);
  return it == kProgress.end() ? kNone : it->second;
}

// The names of the controls of a form that a player could aim at: visible and taking the mouse;
// those that are enabled and do something come first and are chosen more often.
std::string PickControl(const Form& form, std::uint32_t pick) {
  if (pick % 3 == 0) {
    std::vector<std::string_view> ready;
    for (const std::string_view name : ProgressControls(form.Name())) {
      const Control* control = form.Find(name);
      if (control != nullptr && control->Visible() && control->Enabled())
        ready.push_back(name);
    }
    if (!ready.empty())
      return std::string(ready[(pick / 3) % ready.size()]);
  }
  std::vector<const Control*> live;
  std::vector<const Control*> other;
  for (const auto& control : form.Controls()) {
    if (!control->Visible() || !control->TakesMouse())
      continue;
    (control->Enabled() && control->onClick ? live : other).push_back(control.get());
  }
  const bool aim_live = !live.empty() && (other.empty() || pick % 5 != 0);
  const auto& from = aim_live ? live : other;
  if (from.empty())
    return {};
  const Control* chosen = from[(pick / 5) % from.size()];
  // The menu's exit entry ends the run: aimed at only now and then.
  if (form.Name() == "Form1" && chosen->Name() == "Label5" && pick % 97 != 0)
    chosen = from[(pick / 5 + 1) % from.size()];
  return chosen->Name();
}

// The state of a game the checks carry from one input to the next.
struct Watch {
  std::string progress;  // tart.ker as last seen
  int games = 0;
};

const screens::Form6* GameScreen(App& app) {
  for (Form* form : app.Screens().Forms()) {
    if (const auto* game = dynamic_cast<const screens::Form6*>(form))
      return game;
  }
  return nullptr;
}

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Check(App& app, const RecordingSoundOutput& sound, const std::filesystem::path& dir,
           Watch& watch) {
  const double now = app.GetPlatform().Now();
  const auto broken = [now](const std::string& kind, const std::string& detail) {
    std::ostringstream text;
    text << kind << ": " << detail << " (at " << now << " s)";
    throw Broken{text.str()};
  };

  static const std::set<std::string> kStateFiles(StateFiles::AllNames().begin(),
                                                 StateFiles::AllNames().end());
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (!kStateFiles.contains(name))
      broken("stray file", name);
    if (name == "xxx.xxx" || name == "xyx.xxx")
      broken("scratch file left", name);
  }

  const Form* front = app.Screens().Front();
  const std::string front_name = front != nullptr ? front->Name() : "";
  const bool has_letter = std::filesystem::exists(dir / "jovalasz.xxx");

  if (const screens::Form6* game = GameScreen(app)) {
    const auto red = std::count_if(game->Rungs.begin(), game->Rungs.end(), [](const Label* rung) {
      return rung->BackColor() == Rgb(200, 31, 31);
    });
    if (red > 1)
      broken("ladder", std::to_string(red) + " rungs red");
    const auto options = game->OptionLabels();
    const bool unlocked =
        std::any_of(options.begin(), options.end(), [](const Label* l) { return l->Enabled(); });
    if (unlocked && game->Visible() && game->Label6.Caption() != "") {
      const std::string expected = std::string(game->CurrentQuestion().correct) + "\r\n";
      if (!has_letter || Read(dir / "jovalasz.xxx") != expected)
        broken("letter file", "options open without the question's letter");
    }
  }
  if (has_letter && (front_name == "Form7" || front_name == "Form9"))
    broken("letter file", "still there after the answer, under " + front_name);

  const bool has_progress = std::filesystem::exists(dir / "tart.ker");
  const std::string progress = has_progress ? Read(dir / "tart.ker") : "";
  if (progress == "0\r\n" && watch.progress != "0\r\n") {
    ++watch.games;
  } else if (has_progress && !watch.progress.empty() &&
             std::atoll(progress.c_str()) < std::atoll(watch.progress.c_str())) {
    broken("progress", "tart.ker went down from " + watch.progress + " to " + progress);
  }
  watch.progress = progress;  // gone after "Kilépés": the next new game starts from nothing

  if (front_name == "Form1" && sound.Current() == "gond.wav")
    broken("music", "the thinking music plays over the menu");

  // With no handler running, the player must have a way on from the screen in front.
  if (app.Loop().Depth() == 1) {
    if (front == nullptr || !front->Enabled())
      broken("stuck", "no enabled screen in front");
    const auto& controls = front->Controls();
    const bool way_on = std::any_of(controls.begin(), controls.end(), [](const auto& c) {
      return c->Visible() && c->Enabled() && c->TakesMouse() && c->onClick;
    });
    if (!way_on)
      broken("stuck", front_name + " has nothing left to click");
  }
}

void Perform(const Action& action, App& app, HeadlessPlatform& platform) {
  const double now = platform.Now();
  const Form* front = app.Screens().Front();
  const Point point{static_cast<int>(action.pick % 9600),
                    static_cast<int>((action.pick / 9600) % 7200)};
  switch (action.kind) {
    case Kind::ClickControl:
    case Kind::MoveControl: {
      const std::string name = front != nullptr ? PickControl(*front, action.pick) : "";
      if (name.empty())
        return;
      if (action.kind == Kind::ClickControl) {
        platform.ClickAt(now, name);
      } else {
        platform.MoveOverAt(now, name);
      }
      return;
    }
    case Kind::ClickPoint: {
      // Like the exit entry by name, the exit entry by place is hit only now and then.
      const Control* hit = front != nullptr ? front->HitTest(point) : nullptr;
      if (hit != nullptr && front->Name() == "Form1" && hit->Name() == "Label5" &&
          action.pick % 97 != 0) {
        return;
      }
      platform.ClickPointAt(now, point);
      return;
    }
    case Kind::MovePoint:
      platform.MoveToAt(now, point);
      return;
    case Kind::Key: {
      const int keys = static_cast<int>(Key::F12) + 1;
      const Key key = static_cast<Key>(1 + action.pick % (keys - 1));
      platform.KeyAt(now, key,
                     {.shift = (action.pick >> 8) % 7 == 0, .ctrl = (action.pick >> 12) % 9 == 0});
      return;
    }
    case Kind::Text:
      platform.TypeAt(now, std::string(kTexts[action.pick % kTexts.size()]));
      return;
    case Kind::Close:
      platform.CloseAt(now);
      return;
  }
}

}  // namespace

std::vector<Action> MakeScript(std::uint64_t seed, int length) {
  std::mt19937_64 random(seed);
  std::vector<Action> script;
  double at = 0.5;
  for (int i = 0; i < length; ++i) {
    at += NextGap(random);
    script.push_back({at, NextKind(random), static_cast<std::uint32_t>(random())});
  }
  // The program ends by its exit entry (a click like any other) or, rarely, by closing the
  // window: most runs play on to their last input.
  if (random() % 8 == 0) {
    at += NextGap(random);
    script.push_back({at, Kind::Close, 0});
  }
  return script;
}

Outcome Run(const std::vector<Action>& script, std::uint64_t seed) {
  testing::TempDir dir;
  HeadlessPlatform platform(0.0);
  RecordingSoundOutput sound(platform);
  App app(platform, sound, dir.path());
  testing::ScriptedRandom random(seed);
  app.UseRandomSource(random);
  Watch watch;
  Outcome outcome;
  for (const Action& action : script) {
    platform.ProbeAt(action.at, [&, action] {
      ++outcome.events;
      Perform(action, app, platform);
    });
    // Just after the input: its handler has finished, or is waiting.
    platform.ProbeAt(action.at + 0.001, [&] { Check(app, sound, dir.path(), watch); });
  }
  try {
    app.Start();
    app.Run();
  } catch (const ProgramExit&) {
    outcome.ended = true;
  } catch (const Broken& broken) {
    outcome.violation = broken.what;
  } catch (const std::exception& error) {
    outcome.violation = std::string("exception: ") + error.what();
  }
  outcome.games = watch.games;
  return outcome;
}

std::string KindOf(const std::string& violation) {
  return violation.substr(0, violation.find(':'));
}

std::vector<Action> Shrink(std::vector<Action> script, std::uint64_t seed,
                           const std::string& kind) {
  const auto still_breaks = [&](const std::vector<Action>& candidate) {
    const Outcome outcome = Run(candidate, seed);
    return outcome.violation && KindOf(*outcome.violation) == kind;
  };
  // Removes ever smaller runs of inputs while the invariant still breaks.
  for (std::size_t chunk = std::max<std::size_t>(1, script.size() / 2); chunk >= 1; chunk /= 2) {
    for (std::size_t start = 0; start < script.size();) {
      std::vector<Action> candidate = script;
      const auto end = std::min(script.size(), start + chunk);
      candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(start),
                      candidate.begin() + static_cast<std::ptrdiff_t>(end));
      if (!candidate.empty() && still_breaks(candidate)) {
        script = std::move(candidate);
      } else {
        start += chunk;
      }
    }
    if (chunk == 1)
      break;
  }
  return script;
}

std::string Describe(const std::vector<Action>& script) {
  std::ostringstream text;
  text << std::setprecision(17);
  for (const Action& action : script) {
    const auto name = std::find_if(kKindNames.begin(), kKindNames.end(),
                                   [&](const auto& k) { return k.first == action.kind; });
    text << action.at << ' ' << name->second << ' ' << action.pick << '\n';
  }
  return text.str();
}

std::vector<Action> Parse(const std::string& text) {
  std::vector<Action> script;
  std::istringstream in(text);
  Action action;
  std::string kind;
  while (in >> action.at >> kind >> action.pick) {
    const auto name = std::find_if(kKindNames.begin(), kKindNames.end(),
                                   [&](const auto& k) { return k.second == kind; });
    if (name == kKindNames.end())
      continue;
    action.kind = name->first;
    script.push_back(action);
  }
  return script;
}

}  // namespace tallerion::monkey

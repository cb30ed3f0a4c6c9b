#include "screens/main_menu.h"

#include <array>
#include <string_view>

#include "app/app.h"
#include "screens/menu_question_set.h"
#include "screens/name_entry.h"
#include "screens/new_game.h"
#include "screens/rules_first_page.h"

namespace tallerion::screens {

namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kPink = Rgb(251, 159, 199);
constexpr Colour kExitRed = Rgb(255, 0, 50);

constexpr const char* kBackground = "menu-background.svg";
constexpr const char* kNewGameHover = "menu-new-game-hover.svg";

// The four entries, as the screen's layout gives them.
struct EntryRow {
  const char* name;
  const char* caption;
  Rect box;
  double points;
  std::uint32_t fore;
};
constexpr EntryRow kLabel5{"Label5", "Kilépés", {2520, 5880, 4695, 615}, 18, 0x00FFFFFF};
constexpr EntryRow kLabel4{"Label4", "Név megadása", {2400, 4440, 4755, 600}, 21.75, 0x80000005};
constexpr EntryRow kLabel2{"Label2", "Játékmenetről", {2520, 3360, 4575, 495}, 20.25, 0x80000005};
constexpr EntryRow kLabel1{"Label1", "Új játék", {2520, 2280, 4575, 495}, 20.25, 0x80000005};

LabelSpec Entry(const EntryRow& row) {
  return {.name = row.name,
          .caption = row.caption,
          .box = row.box,
          .font = {.face = "Schadow BlkCn BT", .points = row.points},
          .fore = VbColour(row.fore),
          .transparent = true,
          .alignment = Alignment::Centre};
}

}  // namespace

Form1::Form1(App& app)
    : Form("Form1", "Tallerion"),
      QuestionSetNotice(Add(QuestionSetNoticeSpec())),
      QuestionSetNoticeFrame(Add(QuestionSetNoticeFrameSpec())),
      Label5(Add(Entry(kLabel5))),
      Label4(Add(Entry(kLabel4))),
      Label2(Add(Entry(kLabel2))),
      Image1(Add(ImageSpec{.name = "Image1",
                           .picture = kNewGameHover,
                           .box = {3720, 2280, 2100, 480},
                           .visible = false})),
      Label1(Add(Entry(kLabel1))),
      QuestionSetLink(Add(QuestionSetLinkSpec())),
      QuestionSetLine(Add(QuestionSetLineSpec())),
      app_(app) {
  SetPicture(kBackground);
  ShowQuestionSetLine(*this, app.Questions());
  // The line lies on the background: over it the menu looks as it does over the background.
  QuestionSetLine.onMouseMove = [this] { MenuHover(HoverTarget::Background); };

  Label1.onMouseMove = [this] { MenuHover(HoverTarget::NewGame); };
  Label2.onMouseMove = [this] { MenuHover(HoverTarget::Rules); };
  Label4.onMouseMove = [this] { MenuHover(HoverTarget::NameEntry); };
  Label5.onMouseMove = [this] { MenuHover(HoverTarget::Exit); };
  QuestionSetLink.onMouseMove = [this] { MenuHover(HoverTarget::QuestionSetLink); };
  onMouseMove = [this] { MenuHover(HoverTarget::Background); };

  Label1.onClick = [&app] { NewGame(app); };
  Image1.onClick = [&app] { NewGame(app); };
  Label2.onClick = [this] { app_.Form3().OpenRules(); };
  Label4.onClick = [this] { app_.Form2().OpenNameEntry(); };
  Label5.onClick = [this] { ExitProgram(); };
  QuestionSetLink.onClick = [this] { OpenQuestionSetChooser(app_); };
}

Form1::StartUpNeeds Form1::FirstFrameNeeds() {
  StartUpNeeds needs{{kBackground, kNewGameHover}, {}};
  for (const EntryRow* row : {&kLabel5, &kLabel4, &kLabel2, &kLabel1}) {
    needs.fonts.push_back(Entry(*row).font);
  }
  return needs;
}

void Form1::StartMenu() {
  Show();
  app_.Audio().PlayLoop("intro.wav");
}

void Form1::MenuHover(HoverTarget target) {
  switch (target) {
    case HoverTarget::NewGame:
      Image1.SetVisible(true);
      break;
    case HoverTarget::Rules:
      Label2.SetForeColor(kPink);
      break;
    case HoverTarget::NameEntry:
      Label4.SetForeColor(kPink);
      break;
    case HoverTarget::Exit:
      Label5.SetForeColor(kExitRed);
      break;
    case HoverTarget::QuestionSetLink:
      QuestionSetLink.SetForeColor(kPink);
      break;
    case HoverTarget::Background:
      Image1.SetVisible(false);
      QuestionSetLink.SetForeColor(kQuestionSetLinkColour);
      Label2.SetForeColor(kWhite);
      Label4.SetForeColor(kWhite);
      Label5.SetForeColor(kWhite);
      break;
  }
}

void RemoveStateFilesAtExit(const StateFiles& state) {
  static constexpr std::array<std::string_view, 10> kOrder{
      "hoho1.hel", "hoho.hel", "hoho2.hel", "hoho3.hel", "hohoh.hel",
      "kozi.yyy",  "volt.hlp", "name.szl",  "tart.ker",  "jovalasz.xxx"};
  for (const std::string_view name : kOrder) {
    state.DeleteStateFile(name);  // guarded: a file that is not there is passed over
  }
}

void Form1::ExitProgram() {
  app_.Audio().PlayLoop("rossz.wav");
  app_.Wait(3);
  app_.Audio().StopSound();
  RemoveStateFilesAtExit(app_.State());
  app_.EndProgram();
}

void Form1::CloseProgram() {
  RemoveStateFilesAtExit(app_.State());
  app_.EndProgram();
}

}  // namespace tallerion::screens

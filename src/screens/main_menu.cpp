#include "screens/main_menu.h"

#include <array>
#include <string_view>

#include "app/app.h"

namespace tallerion::screens {

namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kPink = Rgb(251, 159, 199);
constexpr Colour kExitRed = Rgb(255, 0, 50);

LabelSpec Entry(std::string name, std::string caption, Rect box, double points,
                std::uint32_t fore) {
  return {.name = std::move(name),
          .caption = std::move(caption),
          .box = box,
          .font = {.face = "Schadow BlkCn BT", .points = points},
          .fore = VbColour(fore),
          .transparent = true,
          .alignment = Alignment::Centre};
}

}  // namespace

Form1::Form1(App& app)
    : Form("Form1", "Tallerion"),
      Label5(Add((Entry("Label5", "Kilépés", {2520, 5880, 4695, 615}, 18, 0x00FFFFFF)))),
      Label4(Add((Entry("Label4", "Név megadása", {2400, 4440, 4755, 600}, 21.75, 0x80000005)))),
      Label2(Add((Entry("Label2", "Játékmenetről", {2520, 3360, 4575, 495}, 20.25, 0x80000005)))),
      Image1(Add(ImageSpec{.name = "Image1",
                           .picture = "menu-new-game-hover.svg",
                           .box = {3720, 2280, 2100, 480},
                           .visible = false})),
      Label1(Add((Entry("Label1", "Új játék", {2520, 2280, 4575, 495}, 20.25, 0x80000005)))),
      app_(app) {
  SetPicture("menu-background.svg");

  Label1.onMouseMove = [this] { MenuHover(HoverTarget::NewGame); };
  Label2.onMouseMove = [this] { MenuHover(HoverTarget::Rules); };
  Label4.onMouseMove = [this] { MenuHover(HoverTarget::NameEntry); };
  Label5.onMouseMove = [this] { MenuHover(HoverTarget::Exit); };
  onMouseMove = [this] { MenuHover(HoverTarget::Background); };

  Label5.onClick = [this] { ExitProgram(); };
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
    case HoverTarget::Background:
      Image1.SetVisible(false);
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

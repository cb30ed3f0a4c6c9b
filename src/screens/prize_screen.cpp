#include "screens/prize_screen.h"

#include <string>

#include "app/app.h"
#include "screens/game_screen.h"
#include "screens/menu_return.h"
#include "screens/name_fitting.h"

namespace tallerion::screens {

namespace {

constexpr const char* kAnonymous = "Anonymus";
const Font kNameFont{.face = "Arial Black", .points = 36};

LabelSpec Headline(const char* name, const char* caption, Rect box, bool visible) {
  return {.name = name,
          .caption = caption,
          .box = box,
          .font = {.face = "Times New Roman", .points = 36, .bold = true},
          .fore = VbColour(0x0000FF00),
          .transparent = true,
          .alignment = Alignment::Centre,
          .visible = visible};
}

}  // namespace

Form8::Form8(App& app)
    : Form("Form8", "Form8"),
      Label1(Add(Headline("Label1", "Gratulálok !!!", {0, 0, 9615, 735}, true))),
      Label17(Add(Headline("Label17", "Nagyon jól játszott !", {0, 840, 9615, 1935}, false))),
      Label2(Add(LabelSpec{.name = "Label2",
                           .box = {480, 2400, 8790, 1215},
                           .font = kNameFont,
                           .fore = VbColour(0x8000000E),
                           .transparent = true,
                           .alignment = Alignment::Centre,
                           .max_lines = kNameMaxLines})),
      Label3(Add(LabelSpec{.name = "Label3",
                           .caption = "nyereménye :",
                           .box = {0, 4080, 9615, 615},
                           .font = {.face = "Times New Roman", .points = 24, .bold = true},
                           .fore = VbColour(0x8000000D),
                           .transparent = true,
                           .alignment = Alignment::Centre})),
      Label4(Add(
          LabelSpec{.name = "Label4",
                    .box = {0, 5040, 9615, 855},
                    .font = {.face = "Times New Roman", .points = 36, .bold = true, .italic = true},
                    .fore = VbColour(0x000000FF),
                    .transparent = true,
                    .alignment = Alignment::Centre})),
      Command1(Add(CommandSpec{
          .name = "Command1", .picture = "button-back.svg", .box = {4080, 6480, 1455, 495}})),
      app_(app) {
  SetPicture("win-background.svg");
  Command1.onClick = [this] { BackToMenuFromResult(); };
  onShow = [this] { ShowPlayerName(); };
}

void Form8::Load() {
  Form6& game = app_.Form6();
  game.Hide();
  game.SetEnabled(false);
  ShowPlayerName();
}

void Form8::ShowPlayerName() {
  const auto stored = app_.State().ReadStateLine("name.szl");
  const bool none = !stored || stored->empty() || *stored == "0";
  const std::string name = none ? kAnonymous : *stored;
  Label2.SetFont(FitNameFont(kNameFont, Label2.Width(), Label2.Height(), name));
  Label2.SetCaption(name);
}

void Form8::BackToMenuFromResult() {
  Label17.SetVisible(false);
  Hide();
  EndGameAtMenu(app_);
}

}  // namespace tallerion::screens

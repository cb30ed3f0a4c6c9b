#include "screens/wrong_answer_screen.h"

#include "app/app.h"
#include "screens/game_screen.h"
#include "screens/menu_return.h"

namespace tallerion::screens {

Form9::Form9(App& app)
    : Form("Form9", "Form9"),
      Label1(Add(LabelSpec{.name = "Label1",
                           .caption = "Sajnos rossz választ adott a kérdésre !",
                           .box = {1440, 0, 7215, 2175},
                           .font = {.face = "Times New Roman", .points = 36, .bold = true},
                           .fore = Rgb(0, 255, 0),
                           .transparent = true,
                           .alignment = Alignment::Centre})),
      Label3(Add(LabelSpec{.name = "Label3",
                           .caption = "Nyereménye :",
                           .box = {3600, 3480, 3015, 615},
                           .font = {.face = "Times New Roman", .points = 24, .bold = true},
                           .fore = VbColour(0x8000000D),
                           .transparent = true})),
      Label4(Add(
          LabelSpec{.name = "Label4",
                    .box = {2400, 4800, 5295, 855},
                    .font = {.face = "Times New Roman", .points = 36, .bold = true, .italic = true},
                    .fore = Rgb(255, 0, 0),
                    .transparent = true,
                    .alignment = Alignment::Centre})),
      Command1(Add(CommandSpec{
          .name = "Command1", .picture = "button-back.svg", .box = {4320, 6480, 1455, 495}})),
      app_(app) {
  SetPicture("loss-background.svg");
  Command1.onClick = [this] { BackToMenuAfterWrongAnswer(); };
}

void Form9::BackToMenuAfterWrongAnswer() {
  const StateFiles& state = app_.State();
  state.DeleteStateFile("hoho.hel");
  state.DeleteStateFile("hoho2.hel");
  state.DeleteStateFile("hoho3.hel");
  Hide();
  EndGameAtMenu(app_);
}

}  // namespace tallerion::screens

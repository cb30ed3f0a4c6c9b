#include "screens/continue_screen.h"

#include "app/app.h"
#include "screens/game_screen.h"
#include "screens/menu_return.h"
#include "screens/progress_count.h"

namespace tallerion::screens {

namespace {

LabelSpec Word(const char* name, const char* caption, Rect box) {
  return {.name = name,
          .caption = caption,
          .box = box,
          .font = {.face = "News701 BT", .points = 20.25, .bold = true},
          .fore = VbColour(0x80000014),
          .transparent = true,
          .alignment = Alignment::Centre};
}

LabelSpec ClickArea(const char* name, Rect box) {
  return {.name = name, .box = box, .transparent = true};
}

}  // namespace

Form7::Form7(App& app)
    : Form("Form7", "Form7"),
      Label1(Add(LabelSpec{.name = "Label1",
                           .box = {1800, 4560, 6375, 615},
                           .font = {.face = "Times New Roman", .points = 21.75, .bold = true},
                           .fore = VbColour(0x00FFFF00),
                           .transparent = true,
                           .alignment = Alignment::Centre})),
      Label2(Add(Word("Label2", "Tovább", {1080, 6240, 2175, 495}))),
      Label3(Add(ClickArea("Label3", {1080, 6000, 2175, 1095}))),
      Label4(Add(Word("Label4", "Kilépés", {6480, 6240, 1935, 495}))),
      Label5(Add(ClickArea("Label5", {6240, 6000, 2415, 975}))),
      app_(app) {
  SetPicture("continue-background.svg");
  for (Label* label : {&Label2, &Label3})
    label->onClick = [&app] { ContinueGame(app); };
  for (Label* label : {&Label4, &Label5})
    label->onClick = [&app] { QuitToMenu(app); };
}

void Form7::Load() {
  Invalidate();  // painted ahead, while it is still hidden
  app_.Wait(2);
  app_.Audio().PlayLoop("nameb.wav");
}

void ContinueGame(App& app) {
  const long long level = ReadProgressCount(app.State());
  if (level == 5 || level == 10)
    app.Audio().PlayOnce("1kerdes.wav");
  Form6& game = app.Form6();
  game.Image3.SetVisible(true);
  game.Shape8.SetVisible(true);
  game.Command2.SetEnabled(true);
  for (Label* option : game.OptionLabels())
    option->SetEnabled(false);
  for (Label* label : {&game.Label6, &game.Label7, &game.Label8, &game.Label9, &game.Label10})
    label->SetCaption("");
  for (Label* option : game.OptionLabels())
    option->SetBackColor(Rgb(0, 0, 0));
  game.Command1.SetEnabled(true);
  app.Form7().Hide();
  game.Show();
}

void QuitToMenu(App& app) {
  app.Form7().Hide();
  EndGameAtMenu(app);
}

}  // namespace tallerion::screens

#include "screens/name_entry.h"

#include "app/app.h"
#include "screens/main_menu.h"

namespace tallerion::screens {

namespace {

constexpr const char* kBackground = "name-entry-background.svg";
constexpr const char* kBackFace = "button-back-wide.svg";
// Behind the picture, so the white texts stay legible while it is missing.
constexpr Colour kBackdropBlue = Rgb(16, 20, 72);

}  // namespace

Form2::Form2(App& app)
    : Form("Form2", "Név megadása"),
      Label1(Add(LabelSpec{.name = "Label1",
                           .caption = "Név megadása:",
                           .box = {2880, 3240, 3855, 615},
                           .font = {.face = "GeoSlb712 XBd BT", .points = 21.75},
                           .fore = VbColour(0x8000000E),
                           .transparent = true,
                           .alignment = Alignment::Centre})),
      Text1(Add(TextBoxSpec{.name = "Text1",
                            .box = {3240, 3960, 3135, 405},
                            .font = {.face = "Times New Roman", .points = 14.25, .bold = true},
                            .fore = Rgb(255, 255, 255),
                            .back = VbColour(0x00800080),
                            .alignment = Alignment::Centre})),
      Command1(Add(CommandSpec{.name = "Command1",
                               .picture = kBackFace,
                               .box = {3960, 5880, 1935, 495},
                               .back = VbColour(0x8000000E)})),
      app_(app) {
  SetBackColor(kBackdropBlue);
  SetPicture(kBackground);
  Command1.onClick = [this] { SaveName(); };
}

void Form2::OpenNameEntry() {
  app_.Audio().PlayLoop("jo.wav");
  app_.Wait(3);
  app_.Audio().StopSound();
  SetEnabled(true);
  Show();
  app_.Audio().PlayLoop("nameb.wav");
}

void Form2::SaveName() {
  // The box holds one line of UTF-8, so the record stays one line and the name comes back
  // unchanged. Unguarded: a failed write is passed over.
  app_.State().WriteStateFile("name.szl", Text1.Text());
  app_.Audio().StopSound();
  Hide();
  SetEnabled(false);
  Form1& menu = app_.Form1();
  menu.SetEnabled(true);
  menu.Show();
  for (Label* entry : {&menu.Label1, &menu.Label2, &menu.Label4, &menu.Label5})
    entry->SetVisible(true);
  app_.Audio().PlayLoop("intro.wav");
}

}  // namespace tallerion::screens

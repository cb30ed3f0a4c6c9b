#include "screens/rules_first_page.h"

#include "app/app.h"
#include "screens/caption_row.h"
#include "screens/main_menu.h"
#include "screens/rules_second_page.h"

namespace tallerion::screens {

namespace {

constexpr const char* kBackground = "rules-background.svg";
// Behind the picture, a sky in which every caption stays legible while the picture is missing.
constexpr Colour kSky = Rgb(120, 170, 225);

constexpr CaptionRow kLabel4{.name = "Label4",
                             .caption = "TALLERION",
                             .box = {0, 120, 9615, 735},
                             .face = "Arial Black",
                             .points = 24,
                             .bold = true,
                             .underline = true,
                             .colour = 0x00800000,
                             .alignment = Alignment::Centre};
constexpr CaptionRow kLabel5{
    .name = "Label5",
    .caption =
        "A Tallerion az ország legizgalmasabb és legnépszerűbb kvízjátéka, amelyben akár "
        "40 millió forintot is megnyerhet!",
    .box = {600, 1080, 8415, 975},
    .face = "Times New Roman",
    .points = 14.25,
    .bold = true,
    .italic = true,
    .colour = 0x80000012,
    .alignment = Alignment::Centre};
constexpr CaptionRow kLabel6{
    .name = "Label6",
    .caption =
        "A 40 millió Ft megnyeréséhez 15 kérdésre kell helyesen válaszolni. A 15 kérdés "
        "komoly\n"
        "kihívást jelent, melyek fokozatosan nehezednek.",
    .box = {1080, 2280, 7575, 855},
    .face = "MS Sans Serif",
    .points = 12,
    .italic = true,
    .colour = 0x00000080,
    .alignment = Alignment::Centre};
constexpr CaptionRow kLabel7{
    .name = "Label7",
    .caption =
        "A játékosok gondolkodási ideje nincs korlátozva.\n"
        "A válaszadó játékos minden kérdésnél igénybe veheti a következő könnyítések "
        "valamelyikét (egy kérdésen belül akár többet is) :",
    .box = {1200, 3480, 7215, 1215},
    .face = "Times New Roman",
    .points = 12,
    .bold = true,
    .italic = true,
    .colour = 0x00000040,
    .alignment = Alignment::Centre};
constexpr CaptionRow kLabel3{
    .name = "Label3",
    .caption =
        " 1. A négy lehetséges válasz közül kettőt kiveszünk a kalapból, így a játékos "
        "esélye 50%-ra emelkedik.\n"
        "2. A játékos bármelyik ismerősét segítségül hívhatja telefonon, hogy együtt "
        "oldják meg a feladatot.\n"
        "3. A versenyző igénybe veheti a közönség segítségét is, mégpedig úgy, hogy a "
        "négy lehetséges választ szavazásra bocsátja köztük.",
    .box = {960, 4680, 7815, 1815},
    .face = "Arial",
    .points = 9.75,
    .bold = true,
    .colour = 0x00004000};
constexpr CaptionRow kLabel2{.name = "Label2",
                             .caption = "<<< Vissza a menübe",
                             .box = {120, 6720, 2655, 375},
                             .face = "Schadow BlkCn BT",
                             .points = 15.75,
                             .colour = 0x80000012};
constexpr CaptionRow kLabel1{.name = "Label1",
                             .caption = "Következő oldal >>>",
                             .box = {6840, 6720, 2655, 375},
                             .face = "Schadow BlkCn BT",
                             .points = 15.75,
                             .colour = 0x80000012};

}  // namespace

Form3::Form3(App& app)
    : Form("Form3", "Tallerion"),
      Label4(Add(Caption(kLabel4))),
      Label5(Add(Caption(kLabel5))),
      Label6(Add(Caption(kLabel6))),
      Label7(Add(Caption(kLabel7))),
      Label3(Add(Caption(kLabel3))),
      Label2(Add(Caption(kLabel2))),
      Label1(Add(Caption(kLabel1))),
      app_(app) {
  SetBackColor(kSky);
  SetPicture(kBackground);
  Label2.onClick = [this] { RulesToMenu(); };
  Label1.onClick = [this] { NextRulesPage(); };
}

void Form3::OpenRules() {
  app_.Audio().PlayLoop("jo.wav");
  app_.Wait(3);
  app_.Audio().StopSound();
  Show();
  app_.Audio().PlayLoop("nameb.wav");
}

void Form3::NextRulesPage() {
  Hide();
  app_.Form4().Show();
}

void Form3::RulesToMenu() {
  Hide();
  app_.Form1().Show();
  app_.Audio().PlayLoop("intro.wav");
}

}  // namespace tallerion::screens

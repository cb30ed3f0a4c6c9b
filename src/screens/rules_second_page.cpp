#include "screens/rules_second_page.h"

#include "app/app.h"
#include "screens/caption_row.h"
#include "screens/main_menu.h"
#include "screens/rules_first_page.h"

namespace tallerion::screens {

namespace {

constexpr const char* kBackground = "rules-background.svg";
// Behind the picture, a sky in which every caption stays legible while the picture is missing.
constexpr Colour kSky = Rgb(120, 170, 225);

constexpr CaptionRow kLabel9{.name = "Label9",
                             .caption = "TALLERION",
                             .box = {1440, 240, 6735, 615},
                             .face = "Arial Black",
                             .points = 21.75,
                             .bold = true,
                             .underline = true,
                             .colour = 0x8000000E};
constexpr CaptionRow kLabel3{
    .name = "Label3",
    .caption = "A kérdések nehézségi szintje egyre emelkedik, de ezártal a nyereményösszeg is !!!",
    // Two lines of the serif need 2 pixels more than 615 twips, or the descenders of the second
    // are cut off; nothing lies beneath.
    .box = {1560, 1200, 6615, 645},
    .face = "Times New Roman",
    .points = 14.25,
    .bold = true,
    .italic = true,
    .colour = 0x8000000E,
    .alignment = Alignment::Centre};
constexpr CaptionRow kLabel4{
    .name = "Label4",
    .caption =
        "Az ötödik kérdés után Önnek garantált 100 000 Ft nyereménye lesz, amit már nem "
        "veszíthet el, tizedik kérdés után pedig 1 500 000 Ft. Ha az 1.,2.,3.,4.,5. "
        "kérdésre rossz választ ad, akkor a nyereménye 0 Ft, ha a 6.,7.,8.,9.,10. kérdére "
        "ad rossz választ, akkor a nyereménye 100 000 Ft és ha a 11.,12.,13.,14.,15. "
        "kérdésre ad rossz választ akkor 1 500 000 Ft a nyereménye !!!",
    .box = {600, 2040, 8415, 2175},
    .face = "MS Sans Serif",
    .points = 9.75,
    .bold = true,
    .italic = true,
    .colour = 0x00400040,
    .alignment = Alignment::Centre};
// The credits: three short lines between the red line and the closing wish.
constexpr CaptionRow kLabel5{.name = "Label5",
                             .caption = "A játékot készítették:",
                             .box = {1800, 4200, 6015, 405},
                             .face = "Times New Roman",
                             .points = 14.25,
                             .bold = true,
                             .italic = true,
                             .colour = 0x00800000,
                             .alignment = Alignment::Centre};
constexpr CaptionRow kLabel6{.name = "Label6",
                             .caption = "A Tallerion fejlesztői",
                             .box = {1800, 4605, 6015, 405},
                             .face = "Times New Roman",
                             .points = 14.25,
                             .bold = true,
                             .colour = 0x80000012,
                             .alignment = Alignment::Centre};
constexpr CaptionRow kLabel8{
    .name = "Label8",
    .caption = "Kapcsolat: a játék fejlesztőcsapata – észrevételeit szívesen fogadjuk!",
    .box = {1800, 5010, 6015, 405},
    .face = "MS Sans Serif",
    .points = 9.75,
    .italic = true,
    .colour = 0x80000012,
    .alignment = Alignment::Centre};
constexpr CaptionRow kLabel7{.name = "Label7",
                             .caption = "Sok sikert, és jó szórakozást a játékhoz !!!",
                             .box = {600, 5640, 8655, 615},
                             .face = "Lithograph",
                             .points = 15.75,
                             .bold = true,
                             .colour = 0x00000080};
constexpr CaptionRow kLabel2{.name = "Label2",
                             .caption = "<<< Előző oldal",
                             .box = {7200, 6600, 2175, 375},
                             .face = "Schadow BlkCn BT",
                             .points = 15.75,
                             .colour = 0x80000012};
constexpr CaptionRow kLabel1{.name = "Label1",
                             .caption = "<<< Vissza a menübe",
                             .box = {240, 6600, 2775, 375},
                             .face = "Schadow BlkCn BT",
                             .points = 15.75,
                             .colour = 0x80000012};

}  // namespace

Form4::Form4(App& app)
    : Form("Form4", "Form4"),
      Label9(Add(Caption(kLabel9))),
      Label3(Add(Caption(kLabel3))),
      Label4(Add(Caption(kLabel4))),
      Line1(Add(LineSpec{.name = "Line1",
                         .from = {0, 3960},
                         .to = {9600, 3960},
                         .colour = VbColour(0x000000C0),
                         .width_pixels = 2})),
      Label5(Add(Caption(kLabel5))),
      Label6(Add(Caption(kLabel6))),
      Label8(Add(Caption(kLabel8))),
      Label7(Add(Caption(kLabel7))),
      Label2(Add(Caption(kLabel2))),
      Label1(Add(Caption(kLabel1))),
      app_(app) {
  SetBackColor(kSky);
  SetPicture(kBackground);
  Label2.onClick = [this] { PreviousRulesPage(); };
  Label1.onClick = [this] { RulesToMenu(); };
}

void Form4::PreviousRulesPage() {
  Hide();
  app_.Form3().Show();
}

void Form4::RulesToMenu() {
  app_.Form1().Show();
  Hide();
  app_.Audio().PlayLoop("intro.wav");
}

}  // namespace tallerion::screens

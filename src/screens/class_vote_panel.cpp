#include "screens/class_vote_panel.h"

#include <string>

#include "classvote/class_room.h"
#include "classvote/qr_matrix.h"
#include "screens/game_screen.h"
#include "screens/main_menu.h"
#include "toolkit/form.h"

namespace tallerion::screens {

namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kOrange = Rgb(255, 128, 0);

// Where a screen's panel goes, in twips.
struct PanelPlaces {
  Rect address;
  Font address_font;
  Rect code;
  int code_margin;  // light modules around the code
  Rect joined;
  Font joined_font;
  bool short_count;  // "12 telefon" where the line has no room for more
};

// The menu's entries and their frames stand in the middle, x 2175 to 7425; the title above
// y 1650. The address goes in the band over the title, the code and the count in the right
// column, under the notice a dropped set may show (which comes in front of them).
constexpr PanelPlaces kMenuPlaces{
    .address = {120, 60, 9360, 420},
    .address_font = {.face = "Arial", .points = 16, .bold = true},
    .code = {7500, 2220, 2040, 2040},
    .code_margin = 4,
    .joined = {7500, 4320, 2040, 900},
    .joined_font = {.face = "Arial", .points = 14, .bold = true},
    .short_count = false,
};

// The game screen is full: the one free band runs under the C and D options, 465 twips tall.
constexpr PanelPlaces kGamePlaces{
    .address = {120, 6810, 7200, 360},
    .address_font = {.face = "Arial", .points = 12, .bold = true},
    .code = {9075, 6735, 465, 465},
    .code_margin = 2,
    .joined = {7320, 6810, 1680, 360},
    .joined_font = {.face = "Arial", .points = 12, .bold = true},
    .short_count = true,
};

std::string JoinedText(int joined, bool short_count) {
  return std::to_string(joined) + (short_count ? " telefon" : " telefon csatlakozott");
}

bool ShortCount(const Form& form) {
  const Control* label = form.Find("ClassVotePhones");
  return label != nullptr && label->Box().top == kGamePlaces.joined.top;
}

void AddPanel(Form& form, const classvote::ClassRoom& room, const PanelPlaces& places,
              Alignment joined_alignment) {
  const std::string url = room.Url();
  const classvote::QrMatrix qr = classvote::MakeQrMatrix(url);
  form.Raise(form.Add(LabelSpec{.name = "ClassVoteAddress",
                                .caption = "Szavazz telefonon: " + url,
                                .box = places.address,
                                .font = places.address_font,
                                .fore = kWhite,
                                .transparent = true,
                                .alignment = Alignment::Centre,
                                .max_lines = 1}));
  form.Raise(form.Add(MatrixSpec{.name = "ClassVoteCode",
                                 .box = places.code,
                                 .size = qr.size,
                                 .dark = qr.dark,
                                 .margin = places.code_margin}));
  form.Raise(form.Add(LabelSpec{.name = "ClassVotePhones",
                                .caption = JoinedText(room.Joined(), places.short_count),
                                .box = places.joined,
                                .font = places.joined_font,
                                .fore = kOrange,
                                .transparent = true,
                                .alignment = joined_alignment}));
}

}  // namespace

void AddClassVotePanel(Form1& menu, const classvote::ClassRoom& room) {
  AddPanel(menu, room, kMenuPlaces, Alignment::Centre);
}

void AddClassVotePanel(Form6& game, const classvote::ClassRoom& room) {
  AddPanel(game, room, kGamePlaces, Alignment::Left);
  // Inside the chart's frame: the countdown while the phones vote, then the count of votes at
  // the top, over the bars.
  game.Raise(game.Add(LabelSpec{.name = "ClassVoteCountdown",
                                .box = {3990, 720, 2355, 1920},
                                .font = {.face = "Arial", .points = 12, .bold = true},
                                .fore = kWhite,
                                .transparent = true,
                                .alignment = Alignment::Centre,
                                .visible = false}));
  game.Raise(game.Add(LabelSpec{.name = "ClassVoteCount",
                                .box = {3990, 390, 2355, 270},
                                .font = {.face = "Arial", .points = 9, .bold = true},
                                .fore = kOrange,
                                .transparent = true,
                                .alignment = Alignment::Centre,
                                .visible = false}));
}

void ShowPhonesJoined(Form& form, int joined) {
  if (Control* label = form.Find("ClassVotePhones"))
    static_cast<Label*>(label)->SetCaption(JoinedText(joined, ShortCount(form)));
}

void ShowVoteCountdown(Form6& game, int seconds, int voted, int joined) {
  auto& label = game.Get<Label>("ClassVoteCountdown");
  label.SetCaption("Szavaz az osztály\n\n" + std::to_string(seconds) + " mp\n\n" +
                   std::to_string(voted) + " / " + std::to_string(joined) + " szavazott");
  label.SetVisible(true);
}

void HideVoteCountdown(Form6& game) {
  game.Get<Label>("ClassVoteCountdown").SetVisible(false);
}

void ShowVoteCount(Form6& game, int votes) {
  auto& label = game.Get<Label>("ClassVoteCount");
  label.SetCaption(votes > 0 ? std::to_string(votes) + " szavazat"
                             : "0 szavazat: a beépített közönség");
  label.SetVisible(true);
}

}  // namespace tallerion::screens

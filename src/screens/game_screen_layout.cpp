#include "screens/game_screen_layout.h"

#include <array>
#include <cmath>
#include <string>

#include "questions/label_fit.h"
#include "screens/prize_ladder.h"

namespace tallerion::screens {

namespace {

// Colours as the screen gives them, &H00BBGGRR& or a system colour.
constexpr std::uint32_t kBlack = 0x00000000;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kRed = 0x000000FF;
constexpr std::uint32_t kBlue = 0x00FF0000;
constexpr std::uint32_t kOrange = 0x000080FF;
constexpr std::uint32_t kGrid = 0x00FF8080;
constexpr std::uint32_t kWindowText = 0x80000008;
constexpr std::uint32_t kWindowFrame = 0x80000006;
constexpr std::uint32_t kDesktop = 0x80000001;
constexpr std::uint32_t kHighlight = 0x8000000D;

const Font kLetterFont{.face = "Times New Roman", .points = 18, .bold = true};
// The question and option labels are the ones a set's texts are measured against.
const Font kOptionFont = LabelFont(LabelKind::Option);
const Font kQuestionFont = LabelFont(LabelKind::Question);
// The poll's header sets each letter before its percentage with runs of blanks, and a
// percentage may be as wide as "100%". In a narrow face, each run of blanks is as wide as puts
// the next letter halfway between the widest percentage before it and its own, so every letter
// keeps a gap of more than four pixels at 640 x 480 on both sides.
const Font kPollLettersFont{.face = "Roboto Condensed",
                            .points = 8.25,
                            .bold = true,
                            .blank_width = 68.75,
                            .blank_runs = {500, 462.5, 460}};
// Narrow, so "100%" fits its label.
const Font kPollSharesFont{.face = "Roboto Condensed", .points = 8.25};

void AddCommandButtons(Form& form) {
  struct Row {
    const char* name;
    Rect box;
    const char* face;
  };
  constexpr std::array<Row, 3> kButtons{{
      {"Command1", {240, 3000, 1935, 615}, "button-next.svg"},    // Következő
      {"Command3", {2280, 3000, 1935, 615}, "button-stop.svg"},   // Megállok
      {"Command2", {4320, 3000, 1935, 615}, "button-leave.svg"},  // Kilépés
  }};
  for (const Row& row : kButtons) {
    form.Add(CommandSpec{
        .name = row.name, .picture = row.face, .box = row.box, .back = VbColour(kBlack)});
  }
  // The thin frame around the button row.
  form.Add(ShapeSpec{.name = "Shape1",
                     .box = {0, 2880, 6480, 840},
                     .border = VbColour(kDesktop),
                     .border_pixels = 1});
}

void AddLifelineStrip(Form& form) {
  constexpr Rect kStrip{120, 120, 3525, 825};
  struct Cross {
    const char* name;
    Point from;
    Point to;
  };
  constexpr std::array<Cross, 6> kCrosses{{
      {"Line89", {360, 240}, {1080, 840}},
      {"Line90", {360, 840}, {1080, 240}},
      {"Line91", {1440, 240}, {2280, 840}},
      {"Line92", {1440, 840}, {2280, 240}},
      {"Line93", {2640, 240}, {3480, 840}},
      {"Line94", {2640, 840}, {3480, 240}},
  }};
  for (const Cross& cross : kCrosses) {
    form.Add(LineSpec{.name = cross.name,
                      .from = cross.from,
                      .to = cross.to,
                      .colour = VbColour(kRed),
                      .width_pixels = 3,
                      .visible = false});
  }
  struct Area {
    const char* name;
    Rect box;
  };
  constexpr std::array<Area, 3> kAreas{{
      {"Label28", {240, 240, 975, 615}},    // fifty-fifty
      {"Label27", {1320, 120, 1095, 735}},  // telephone
      {"Label26", {2520, 120, 1095, 735}},  // audience poll
  }};
  for (const Area& area : kAreas) {
    // While it is out of reach its icon shows dimmed, from the top to the bottom of the strip.
    form.Add(
        LabelSpec{.name = area.name,
                  .box = area.box,
                  .transparent = true,
                  .dimmed_box = Rect{area.box.left, kStrip.top, area.box.width, kStrip.height}});
  }
  form.Add(ImageSpec{.name = "Image1", .picture = "lifelines.svg", .box = kStrip});
}

void AddQuestionMarks(Form& form) {
  form.Add(ImageSpec{.name = "Image2",
                     .picture = "question-marks.svg",
                     .box = {120, 1200, kQuestionMarksWidth, kQuestionMarksHeight}});
}

void AddPollArea(Form& form) {
  // The round logo stands on the screen's black, so it hides the whole chart, bars and all.
  form.Add(ImageSpec{.name = "Image3",
                     .picture = "title-logo.svg",
                     .box = {3720, 240, 2700, 2550},
                     .backdrop = VbColour(kWindowText)});
  form.Add(ShapeSpec{.name = "Shape8",
                     .box = {3720, 0, 2655, 495},
                     .filled = true,
                     .fill = VbColour(kWindowText),
                     .border_pixels = 0});
  form.Add(ShapeSpec{.name = "Shape3",
                     .box = {3960, 360, 2415, 2415},
                     .border = VbColour(kBlue),
                     .border_pixels = 2,
                     .visible = false});
  constexpr std::array<int, 4> kBarLefts{4080, 4680, 5280, 5880};
  for (std::size_t i = 0; i < kBarLefts.size(); ++i) {
    form.Add(ShapeSpec{.name = "Shape" + std::to_string(4 + i),
                       .box = {kBarLefts[i], 2760, 375, 15},
                       .filled = true,
                       .fill = VbColour(kRed),
                       .border_pixels = 0});
  }
  // Their captions in the layout are numbers; the load step empties them.
  constexpr std::array<int, 4> kPercentLefts{4200, 4800, 5400, 6000};
  for (std::size_t i = 0; i < kPercentLefts.size(); ++i) {
    form.Add(LabelSpec{.name = "Label" + std::to_string(30 + i),
                       .caption = "25%",
                       .box = {kPercentLefts[i], 120, 375, 255},
                       .font = kPollSharesFont,
                       .fore = VbColour(kWhite),
                       .transparent = true});
  }
  form.Add(LabelSpec{.name = "Label29",
                     .caption = "A:       B:       C:       D:",
                     .box = {3960, 120, 2295, 255},
                     .font = kPollLettersFont,
                     .fore = VbColour(kOrange),
                     .transparent = true});
  for (std::size_t i = 0; i < kGridRowNames.size(); ++i) {
    const int y = 2640 - 120 * static_cast<int>(i);
    form.Add(LineSpec{.name = std::string(kGridRowNames[i]),
                      .from = {3960, y},
                      .to = {6360, y},
                      .colour = VbColour(kGrid),
                      .visible = false});
  }
  for (std::size_t i = 0; i < kGridColumnCount; ++i) {
    const int x = 4080 + 120 * static_cast<int>(i);
    form.Add(LineSpec{.name = "Line" + std::to_string(100 + i),
                      .from = {x, 360},
                      .to = {x, 2760},
                      .colour = VbColour(kGrid),
                      .visible = false});
  }
}

void AddPrizeLadder(Form& form) {
  // The frame takes in the rungs whole (2535 wide, rung 1 down to 3735), so a red rung never
  // stands out past it.
  form.Add(ShapeSpec{.name = "Shape2",
                     .box = {6600, 120, 2535, 3615},
                     .border = VbColour(kBlue),
                     .border_pixels = 1});
  for (int k = kRungCount; k >= 1; --k) {
    const RungLook look = RungLookOf(k);
    form.Add(LabelSpec{.name = std::string(RungLabelName(k)),
                       .caption = std::string(RungCaption(k)),
                       .box = {6600, 3480 - 240 * (k - 1), 2535, 255},
                       .font = look.font,
                       .fore = look.fore,
                       .back = VbColour(kBlack)});
  }
}

// The pointed boxes: a hexagon around a box, its points on the middle line.
struct PointedBox {
  int point_left;
  int left;
  int right;
  int point_right;
  int top;
  int bottom;
  int Middle() const { return (top + bottom) / 2; }
};

constexpr PointedBox kQuestionBox{600, 1080, 8520, 9000, 4080, 4800};
// Options A, B, C, D: the letter labels' boxes with their corners cut by 240 twips.
constexpr std::array<PointedBox, 4> kOptionBoxes{{
    {600, 840, 4455, 4695, 5280, 5760},
    {4920, 5160, 8775, 9015, 5280, 5760},
    {600, 840, 4455, 4695, 6240, 6720},
    {4920, 5160, 8775, 9015, 6240, 6720},
}};

class LineNamer {
 public:
  std::string Next() { return "Line" + std::to_string(next_++); }

 private:
  int next_ = 1;  // the decorative lines take the numbers the named ones leave free
};

void AddBlueLine(Form& form, LineNamer& names, Point from, Point to) {
  form.Add(LineSpec{
      .name = names.Next(), .from = from, .to = to, .colour = VbColour(kBlue), .width_pixels = 2});
}

void AddPointedFrame(Form& form, LineNamer& names, const PointedBox& b) {
  const int mid = b.Middle();
  AddBlueLine(form, names, {b.left, b.top}, {b.right, b.top});
  AddBlueLine(form, names, {b.left, b.bottom}, {b.right, b.bottom});
  AddBlueLine(form, names, {b.left, b.top}, {b.point_left, mid});
  AddBlueLine(form, names, {b.point_left, mid}, {b.left, b.bottom});
  AddBlueLine(form, names, {b.right, b.top}, {b.point_right, mid});
  AddBlueLine(form, names, {b.point_right, mid}, {b.right, b.bottom});
}

void AddFrames(Form& form, LineNamer& names) {
  AddPointedFrame(form, names, kQuestionBox);
  const int question_mid = kQuestionBox.Middle();
  AddBlueLine(form, names, {0, question_mid}, {kQuestionBox.point_left, question_mid});
  AddBlueLine(form, names, {kQuestionBox.point_right, question_mid},
              {kScreenTwipsWidth, question_mid});
  for (std::size_t row = 0; row < 2; ++row) {
    const PointedBox& left = kOptionBoxes[2 * row];
    const PointedBox& right = kOptionBoxes[2 * row + 1];
    AddPointedFrame(form, names, left);
    AddPointedFrame(form, names, right);
    const int mid = left.Middle();
    AddBlueLine(form, names, {0, mid}, {left.point_left, mid});
    AddBlueLine(form, names, {left.point_right, mid}, {right.point_left, mid});
    AddBlueLine(form, names, {right.point_right, mid}, {kScreenTwipsWidth, mid});
  }
}

// A thick black line laid along the outside of one slanted edge covers the corner of the
// option label behind it, so a coloured option shows as a pointed box.
void AddCornerCover(Form& form, LineNamer& names, Point edge_from, Point edge_to, Point corner) {
  constexpr int kWidthPixels = 16;
  constexpr double kHalfWidth = kWidthPixels * kTwipsPerPixel / 2.0;
  constexpr double kOverhang = 40;  // past both ends, so the sharp tips are covered too
  const double dx = edge_to.x - edge_from.x;
  const double dy = edge_to.y - edge_from.y;
  const double length = std::hypot(dx, dy);
  const double ux = dx / length;
  const double uy = dy / length;
  // The normal of the edge that points towards the corner.
  double nx = -uy;
  double ny = ux;
  if ((corner.x - edge_from.x) * nx + (corner.y - edge_from.y) * ny < 0) {
    nx = -nx;
    ny = -ny;
  }
  const auto shifted = [&](Point p, double along) {
    return Point{static_cast<int>(std::lround(p.x + nx * kHalfWidth + ux * along)),
                 static_cast<int>(std::lround(p.y + ny * kHalfWidth + uy * along))};
  };
  form.Add(LineSpec{.name = names.Next(),
                    .from = shifted(edge_from, -kOverhang),
                    .to = shifted(edge_to, kOverhang),
                    .colour = VbColour(kBlack),
                    .width_pixels = kWidthPixels});
}

void AddCornerCovers(Form& form, LineNamer& names) {
  for (const PointedBox& b : kOptionBoxes) {
    const int mid = b.Middle();
    AddCornerCover(form, names, {b.left, b.top}, {b.point_left, mid}, {b.point_left, b.top});
    AddCornerCover(form, names, {b.point_left, mid}, {b.left, b.bottom}, {b.point_left, b.bottom});
    AddCornerCover(form, names, {b.right, b.top}, {b.point_right, mid}, {b.point_right, b.top});
    AddCornerCover(form, names, {b.point_right, mid}, {b.right, b.bottom},
                   {b.point_right, b.bottom});
  }
}

void AddQuestionAndOptions(Form& form) {
  form.Add(LabelSpec{.name = "Label6",
                     .box = {1080, 4200, kQuestionLabelWidth, 615},
                     .font = kQuestionFont,
                     .fore = VbColour(kHighlight),
                     .transparent = true,
                     .alignment = Alignment::Centre});
  // Each option's text label lies over its letter label. B's and D's are the narrower ones, of
  // the width every option is measured against (see label_fit.h).
  struct TextRow {
    const char* name;
    Rect box;
    std::uint32_t back;
    std::uint32_t fore;
  };
  constexpr std::array<TextRow, 4> kTexts{{
      {"Label7", {1680, 5400, 2655, 255}, 0x80000012, 0x80000005},
      {"Label8", {6000, 5400, kOptionLabelWidth, 255}, 0x80000007, kWhite},
      {"Label9", {1680, 6360, 2655, 255}, kBlack, kWhite},
      {"Label10", {6000, 6360, kOptionLabelWidth, 255}, kBlack, kWhite},
  }};
  for (const TextRow& row : kTexts) {
    form.Add(LabelSpec{.name = row.name,
                       .box = row.box,
                       .font = kOptionFont,
                       .fore = VbColour(row.fore),
                       .back = VbColour(row.back)});
  }
  struct LetterRow {
    const char* name;
    std::string_view caption;
    Rect box;
    std::uint32_t back;
  };
  constexpr std::array<LetterRow, 4> kLetters{{
      {"Label1", kStartLetterCaptions[0], {600, 5280, 4095, 495}, kBlack},
      {"Label2", kStartLetterCaptions[1], {4920, 5280, 4095, 495}, 0x80000007},
      {"Label4", kStartLetterCaptions[2], {600, 6240, 4095, 495}, kBlack},
      {"Label5", kStartLetterCaptions[3], {4920, 6240, 4095, 495}, 0x80000012},
  }};
  for (const LetterRow& row : kLetters) {
    form.Add(LabelSpec{.name = row.name,
                       .caption = std::string(row.caption),
                       .box = row.box,
                       .font = kLetterFont,
                       .fore = VbColour(kOrange),
                       .back = VbColour(row.back)});
  }
}

}  // namespace

void AddGameScreenLayout(Form& form) {
  form.SetBackColor(VbColour(kWindowText));
  form.AddBackgroundPanel({{0, 0, 9855, 3855}, VbColour(kWindowText)});
  form.AddBackgroundPanel({{0, 3840, 9735, 3375}, VbColour(kWindowFrame)});

  // Front to back; the buttons lie above everything whatever their place here.
  AddCommandButtons(form);
  AddLifelineStrip(form);
  AddQuestionMarks(form);
  AddPollArea(form);
  AddPrizeLadder(form);
  LineNamer names;
  AddFrames(form, names);
  AddCornerCovers(form, names);
  AddQuestionAndOptions(form);
}

}  // namespace tallerion::screens

#include "screens/menu_question_set.h"

#include <filesystem>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "app/question_set_report.h"
#include "questions/question_set_reader.h"
#include "screens/main_menu.h"
#include "screens/question_set_notice.h"
#include "toolkit/text_layout.h"

namespace tallerion::screens {

namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);

// Below the title and above the link: the notice never reaches the title's letters.
constexpr Rect kNoticeSpace{480, 1620, 8640, 4920};

constexpr Font kNoticeFont{.face = "Arial", .points = 10, .bold = true};
constexpr Font kSetLineFont{.face = "Arial", .points = 9, .bold = true};
constexpr Rect kSetLineBox{600, 6870, 8400, 300};
constexpr Font kLinkFont{.face = "Arial", .points = 9, .bold = true, .underline = true};
constexpr Rect kLinkBox{3000, 6600, 3600, 270};
// The hint is no link: plain, and as wide as the set line.
constexpr Font kHintFont{.face = "Arial", .points = 9, .bold = true};
constexpr Rect kHintBox{600, 6600, 8400, 270};

// The menu's entries and its link, withdrawn while the notice is up: the notice takes every
// click and key, and no caption shows half covered.
std::vector<Control*> MenuEntries(Form1& menu) {
  return {&menu.Label1, &menu.Label2, &menu.Label4, &menu.Label5, &menu.QuestionSetLink};
}

void CloseNotice(App& app) {
  Form1& menu = app.Form1();
  if (!menu.QuestionSetNotice.Visible())
    return;
  menu.QuestionSetNotice.SetVisible(false);
  menu.QuestionSetNoticeFrame.SetVisible(false);
  for (Control* entry : MenuEntries(menu))
    entry->SetVisible(true);
  menu.MenuHover(Form1::HoverTarget::Background);
  app.Loop().onInput = nullptr;
}

// Until a click or a key closes it, the notice takes every click and key, so none reaches a menu
// entry.
void OpenNotice(App& app, const NoticeLayout& layout) {
  Form1& menu = app.Form1();
  Label& notice = menu.QuestionSetNotice;
  notice.SetCaption(layout.text);
  for (Control* control :
       {static_cast<Control*>(&notice), static_cast<Control*>(&menu.QuestionSetNoticeFrame)}) {
    const Rect box = control == &notice ? layout.text_box : layout.frame;
    control->SetLeft(box.left);
    control->SetTop(box.top);
    control->SetWidth(box.width);
    control->SetHeight(box.height);
    control->SetVisible(true);
  }
  menu.MenuHover(Form1::HoverTarget::Background);
  menu.Image1.SetVisible(false);
  for (Control* entry : MenuEntries(menu))
    entry->SetVisible(false);
  app.Loop().onInput = [&app](const InputEvent& event) {
    using Type = InputEvent::Type;
    if (event.type == Type::MouseDown || event.type == Type::KeyDown)
      CloseNotice(app);
    return event.type != Type::Expose;
  };
}

// Whether the menu can take a set now: in front, and not while one of its entries is at work (a
// new game starting, the exit's farewell). A set changes between games, never during one.
bool MenuIdle(App& app) {
  Form1& menu = app.Form1();
  return app.Loop().Depth() == 1 && app.Screens().Front() == &menu && menu.Enabled();
}

// Code points, so a cut never splits a letter.
std::vector<std::string> CodePoints(const std::string& text) {
  std::vector<std::string> points;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xF0)
      length = 4;
    else if (lead >= 0xE0)
      length = 3;
    else if (lead >= 0xC0)
      length = 2;
    points.push_back(text.substr(i, length));
    i += length;
  }
  return points;
}

std::string Join(const std::vector<std::string>& points, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to; ++i)
    text += points[i];
  return text;
}

constexpr std::string_view kCloseHint = "Kattintson, vagy nyomjon meg egy billentyűt.";

std::string Joined(const std::string& heading, const std::vector<std::string>& lines,
                   std::string_view ending) {
  std::string text = heading + "\n";
  for (const std::string& line : lines)
    text += "\n" + line;
  return text + "\n\n" + std::string(ending);
}

// The notice lists as many faults and warnings as its panel holds below the title, counts the
// rest, and is only as large as its text.
void ShowNotice(App& app, const std::string& heading, const SetReading& reading,
                std::string_view ending) {
  const auto fits = [&](const std::vector<std::string>& lines) {
    return NoticeFits(Joined(heading, lines, ending), kNoticeFont, kNoticeSpace);
  };
  OpenNotice(app, LayOutNotice(
                      Joined(heading, FittingSetReport(reading, Language::Hungarian, fits), ending),
                      kNoticeFont, kNoticeSpace));
}

}  // namespace

LabelSpec QuestionSetLineSpec() {
  return {.name = "QuestionSetLine",
          .box = kSetLineBox,
          .font = kSetLineFont,
          .fore = kWhite,
          .transparent = true,
          .alignment = Alignment::Centre,
          .visible = false};
}

LabelSpec QuestionSetLinkSpec() {
  return {.name = "QuestionSetLink",
          .caption = kQuestionSetLinkCaption,
          .box = kLinkBox,
          .font = kLinkFont,
          .fore = kQuestionSetLinkColour,
          .transparent = true,
          .alignment = Alignment::Centre};
}

LabelSpec QuestionSetNoticeSpec() {
  return {.name = "QuestionSetNotice",
          .box = kNoticeSpace,
          .font = kNoticeFont,
          .fore = kWhite,
          .transparent = true,
          .alignment = Alignment::Left,
          .visible = false};
}

ShapeSpec QuestionSetNoticeFrameSpec() {
  return {.name = "QuestionSetNoticeFrame",
          .box = kNoticeSpace,
          .filled = true,
          .fill = Rgb(12, 16, 64),
          .border = Rgb(240, 190, 70),
          .border_pixels = 3,
          .visible = false};
}

std::string ShortenedSetName(const std::string& name, const std::string& before,
                             const std::string& after, int width) {
  if (MeasureTextWidth(kSetLineFont, before + name + after) <= width)
    return name;
  // The end that stays: the extension and the few letters before it ("(2).csv").
  const std::vector<std::string> points = CodePoints(name);
  const std::size_t dot = std::filesystem::path(name).extension().string().size();
  const std::size_t tail_length =
      std::min(points.size(), CodePoints(name.substr(name.size() - dot)).size() + 3);
  const std::string tail = Join(points, points.size() - tail_length, points.size());
  std::size_t head = points.size() - tail_length;
  while (head > 0 && MeasureTextWidth(kSetLineFont,
                                      before + Join(points, 0, head) + "…" + tail + after) > width)
    --head;
  return Join(points, 0, head) + "…" + tail;
}

void ShowQuestionSetLine(Form1& menu, const QuestionSet& questions) {
  menu.QuestionSetLine.SetVisible(!questions.BuiltIn());
  if (questions.BuiltIn())
    return;
  const std::string before = "Saját kérdések: ";
  const std::string after = " – " + std::to_string(questions.Count()) + " kérdés";
  const std::string name = DisplayName(questions.Name());
  menu.QuestionSetLine.SetCaption(before +
                                  ShortenedSetName(name, before, after, kSetLineBox.width) + after);
}

void ShowRefusedSet(App& app, const std::string& path, const SetReading& reading) {
  const std::string going_on = app.Questions().BuiltIn()
                                   ? "A játék a beépített kérdésekkel megy tovább."
                                   : "A játék az eddigi kérdésekkel megy tovább.";
  ShowNotice(app, "Ez a kérdéssor nem játszható: " + DisplayName(path), reading,
             going_on + "\n" + std::string(kCloseHint));
}

void DropQuestionSet(App& app, const std::string& path) {
  if (!MenuIdle(app))
    return;
  SetReading reading = ReadQuestionSetFile(path);
  if (!reading.set) {
    ShowRefusedSet(app, path, reading);
    return;
  }
  CloseNotice(app);
  // A set that plays may still have been read differently from what was meant: say so.
  if (!SetNotes(reading, Language::Hungarian).empty())
    ShowNotice(app, "Saját kérdések: " + DisplayName(path), reading, kCloseHint);
  app.UseQuestions(std::move(*reading.set));
  ShowQuestionSetLine(app.Form1(), app.Questions());
}

std::string ChooserTitle() {
  return "Saját kérdések megnyitása";
}

void OpenQuestionSetChooser(App& app) {
  if (!MenuIdle(app))
    return;
  const FileChooserRequest request{
      .title = ChooserTitle(),
      .filters = {
          {.name = "Kérdéssorok (CSV, TSV, Excel, LibreOffice)",
           .globs = {"*.csv", "*.tsv", "*.txt", "*.xlsx", "*.ods", "*.CSV", "*.TSV", "*.TXT",
                     "*.XLSX", "*.ODS"},
           .mime_types = {"text/csv", "text/tab-separated-values",
                          "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
                          "application/vnd.oasis.opendocument.spreadsheet"}},
          {.name = "Minden fájl", .globs = {"*"}, .mime_types = {}}}};
  if (!app.GetPlatform().ChooseFile(request))
    ChooserMissing(app);
}

void ChooserAnswered(App& app, const std::string& path) {
  if (!path.empty())
    DropQuestionSet(app, path);
}

void ChooserMissing(App& app) {
  // Clicked again, the hint asks once more: a chooser may have come since.
  Label& link = app.Form1().QuestionSetLink;
  link.SetCaption(kNoChooserHint);
  link.SetFont(kHintFont);
  link.SetLeft(kHintBox.left);
  link.SetWidth(kHintBox.width);
}

}  // namespace tallerion::screens

#include "screens/menu_question_set.h"

#include <filesystem>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "app/question_set_report.h"
#include "questions/question_set_reader.h"
#include "screens/main_menu.h"
#include "toolkit/text_layout.h"

namespace tallerion::screens {

namespace {

// The notice's panel, and its text inset from the frame.
constexpr Rect kNoticeBox{960, 1440, 7680, 4560};
constexpr int kNoticeMargin = 240;

void CloseNotice(App& app) {
  app.Form1().QuestionSetNotice.SetVisible(false);
  app.Form1().QuestionSetNoticeFrame.SetVisible(false);
  app.Loop().onInput = nullptr;
}

// Until a click or a key closes it, the notice takes every click and key, so none reaches a menu
// entry beneath it.
void OpenNotice(App& app, const std::string& text) {
  Label& notice = app.Form1().QuestionSetNotice;
  notice.SetCaption(text);
  notice.SetVisible(true);
  app.Form1().QuestionSetNoticeFrame.SetVisible(true);
  app.Loop().onInput = [&app](const InputEvent& event) {
    using Type = InputEvent::Type;
    if (event.type == Type::MouseDown || event.type == Type::KeyDown)
      CloseNotice(app);
    return event.type != Type::Expose;
  };
}

constexpr std::string_view kCloseHint = "Kattintson, vagy nyomjon meg egy billentyűt.";

std::string Joined(const std::string& heading, const std::vector<std::string>& lines,
                   std::string_view ending) {
  std::string text = heading + "\n";
  for (const std::string& line : lines)
    text += "\n" + line;
  return text + "\n\n" + std::string(ending);
}

// The notice lists as many faults and warnings as its label shows whole, and counts the rest.
std::string NoticeText(const std::string& heading, const SetReading& reading,
                       std::string_view ending) {
  const LabelSpec label = QuestionSetNoticeSpec();
  const auto fits = [&](const std::vector<std::string>& lines) {
    return MeasureWrapped(label.font, label.box.width, Joined(heading, lines, ending)).height <=
           label.box.height;
  };
  return Joined(heading, FittingSetReport(reading, Language::Hungarian, fits), ending);
}

}  // namespace

LabelSpec QuestionSetLineSpec() {
  return {.name = "QuestionSetLine",
          .box = {600, 6780, 8400, 300},
          .font = {.face = "Arial", .points = 9, .bold = true},
          .fore = Rgb(255, 255, 255),
          .transparent = true,
          .alignment = Alignment::Centre,
          .visible = false};
}

LabelSpec QuestionSetNoticeSpec() {
  return {.name = "QuestionSetNotice",
          .box = {kNoticeBox.left + kNoticeMargin, kNoticeBox.top + kNoticeMargin,
                  kNoticeBox.width - 2 * kNoticeMargin, kNoticeBox.height - 2 * kNoticeMargin},
          .font = {.face = "Arial", .points = 10, .bold = true},
          .fore = Rgb(255, 255, 255),
          .transparent = true,
          .alignment = Alignment::Left,
          .visible = false};
}

ShapeSpec QuestionSetNoticeFrameSpec() {
  return {.name = "QuestionSetNoticeFrame",
          .box = kNoticeBox,
          .filled = true,
          .fill = Rgb(12, 16, 64),
          .border = Rgb(240, 190, 70),
          .border_pixels = 3,
          .visible = false};
}

void ShowQuestionSetLine(Form1& menu, const QuestionSet& questions) {
  menu.QuestionSetLine.SetVisible(!questions.BuiltIn());
  if (!questions.BuiltIn()) {
    menu.QuestionSetLine.SetCaption("Saját kérdések: " + DisplayName(questions.Name()) + " – " +
                                    std::to_string(questions.Count()) + " kérdés");
  }
}

void DropQuestionSet(App& app, const std::string& path) {
  Form1& menu = app.Form1();
  // Only at the menu, and not while one of its entries is at work (a new game starting, the
  // exit's farewell): a set changes between games, never during one.
  if (app.Loop().Depth() != 1 || app.Screens().Front() != &menu || !menu.Enabled())
    return;
  SetReading reading = ReadQuestionSetFile(path);
  if (!reading.set) {
    OpenNotice(app,
               NoticeText("Ez a kérdéssor nem játszható: " + DisplayName(path), reading,
                          "A játék a korábbi kérdésekkel megy tovább. " + std::string(kCloseHint)));
    return;
  }
  CloseNotice(app);
  // A set that plays may still have been read differently from what was meant: say so.
  if (!SetNotes(reading, Language::Hungarian).empty())
    OpenNotice(app, NoticeText("Saját kérdések: " + DisplayName(path), reading, kCloseHint));
  app.UseQuestions(std::move(*reading.set));
  ShowQuestionSetLine(menu, app.Questions());
}

}  // namespace tallerion::screens

#include "screens/menu_question_set.h"

#include <filesystem>

#include "app/app.h"
#include "app/question_set_report.h"
#include "questions/question_set_reader.h"
#include "screens/main_menu.h"

namespace tallerion::screens {

namespace {

// The faults the notice lists; the report counts the rest.
constexpr std::size_t kShownFaults = 5;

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

std::string NoticeText(const std::string& name, const SetReading& reading) {
  std::string text = "Ez a kérdéssor nem játszható: " + name + "\n";
  for (const std::string& line : SetReport(reading, Language::Hungarian, kShownFaults))
    text += "\n" + line;
  text +=
      "\n\nA játék a korábbi kérdésekkel megy tovább. Kattintson, vagy nyomjon meg egy "
      "billentyűt.";
  return text;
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
    OpenNotice(app, NoticeText(DisplayName(path), reading));
    return;
  }
  CloseNotice(app);
  app.UseQuestions(std::move(*reading.set));
  ShowQuestionSetLine(menu, app.Questions());
}

}  // namespace tallerion::screens

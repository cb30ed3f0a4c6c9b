#include "screens/read_aloud.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "screens/game_screen.h"

namespace tallerion::screens {

namespace {

// The words the picture buttons show.
struct ButtonFace {
  std::string_view picture;
  std::string_view words;
};
constexpr std::array<ButtonFace, 5> kButtonFaces{{
    {"button-next.svg", "Következő"},
    {"button-stop.svg", "Megállok"},
    {"button-leave.svg", "Kilépés"},
    {"button-back.svg", "Vissza"},
    {"button-back-wide.svg", "Vissza"},
}};

std::string_view LetterOf(int option) {
  static constexpr std::array<std::string_view, 4> kLetters{"A", "B", "C", "D"};
  return kLetters.at(static_cast<std::size_t>(option));
}

// "A: Budapest": an option as the voice names it.
std::string OptionWords(Form6& game, int option) {
  return std::string(LetterOf(option)) + ": " + game.TextLabel(option).Caption();
}

}  // namespace

std::string EntryWords(const Control& entry) {
  if (entry.Kind() == ControlKind::Label)
    return static_cast<const Label&>(entry).Caption();
  if (entry.Kind() == ControlKind::Command) {
    const std::string& picture = static_cast<const Command&>(entry).Picture();
    for (const ButtonFace& face : kButtonFaces) {
      if (face.picture == picture)
        return std::string(face.words);
    }
  }
  return {};
}

std::string ScreenWords(const Form& form) {
  // The menu's entries and the game's moments are said as they come.
  if (form.Name() == "Form1" || form.Name() == "Form6")
    return {};
  std::vector<const Control*> texts;
  for (const auto& control : form.Controls()) {
    if (!control->Visible() || form.Keys().IsEntry(*control))
      continue;
    if (control->Kind() == ControlKind::Label) {
      if (!static_cast<const Label&>(*control).Caption().empty())
        texts.push_back(control.get());
    } else if (control->Kind() == ControlKind::TextBox) {
      texts.push_back(control.get());
    }
  }
  // As a page is read: top to bottom, left to right.
  std::stable_sort(texts.begin(), texts.end(), [](const Control* a, const Control* b) {
    return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
  });
  std::string words;
  // The continue screen shows the prize alone, under its own picture.
  if (form.Name() == "Form7")
    words = "Nyereménye:";
  for (const Control* text : texts) {
    const std::string& caption = text->Kind() == ControlKind::TextBox
                                     ? static_cast<const TextBox&>(*text).Text()
                                     : static_cast<const Label&>(*text).Caption();
    if (caption.empty())
      continue;
    if (!words.empty())
      words += ' ';
    words += caption;
  }
  return words;
}

std::string QuestionWords(App& app) {
  Form6& game = app.Form6();
  std::string words = game.Label6.Caption();
  std::string options;
  for (int option = 0; option < 4; ++option) {
    // The fifty-fifty leaves two options without a text: they are not there to choose.
    if (game.TextLabel(option).Caption().empty())
      continue;
    if (!options.empty())
      options += ", ";
    options += OptionWords(game, option);
  }
  if (!options.empty())
    words += ' ' + options + '.';
  return words;
}

void SayQuestion(App& app) {
  Form6& game = app.Form6();
  if (app.Screens().Front() != &game || game.Label6.Caption().empty())
    return;
  app.ReadAloud().Say(QuestionWords(app));
}

void SayPhoneAnswer(App& app, std::optional<int> option) {
  if (!option) {
    app.ReadAloud().Say("A telefonos segítő nem tudja a választ.");
    return;
  }
  app.ReadAloud().Say(
      "A telefonos segítő szerint a helyes válasz: " + OptionWords(app.Form6(), *option) + '.');
}

void SayPollShares(App& app) {
  Form6& game = app.Form6();
  const std::array<Label*, 4> shares{&game.Label30, &game.Label31, &game.Label32, &game.Label33};
  std::string words;
  for (int option = 0; option < 4; ++option) {
    const Label& share = *shares[static_cast<std::size_t>(option)];
    if (!share.Visible() || share.Caption().empty())
      continue;
    words += words.empty() ? "A közönség szavazata: " : ", ";
    words += std::string(LetterOf(option)) + ": " + share.Caption();
  }
  if (!words.empty())
    app.ReadAloud().Say(words + '.');
}

void SayAnswerResult(App& app, bool right, std::optional<int> correct) {
  if (right) {
    app.ReadAloud().Say("Helyes válasz!");
    return;
  }
  std::string words = "Rossz válasz.";
  if (correct)
    words += " A helyes válasz: " + OptionWords(app.Form6(), *correct) + '.';
  app.ReadAloud().Say(words);
}

void BindReadAloud(App& app) {
  Desktop& desktop = app.Screens();
  desktop.onHighlight = [&app](Form& form, Control& entry) {
    // An option in the highlight is said with its text, as the question says it.
    if (form.Name() == "Form6") {
      auto& game = static_cast<Form6&>(form);
      for (int option = 0; option < 4; ++option) {
        if (&entry == &game.LetterLabel(option)) {
          app.ReadAloud().Say(OptionWords(game, option));
          return;
        }
      }
    }
    app.ReadAloud().Say(EntryWords(entry));
  };
  desktop.onFrontChanged = [&app](Form* front) {
    app.ReadAloud().Stop();
    if (front != nullptr)
      app.ReadAloud().Say(ScreenWords(*front));
  };
  desktop.onTyped = [&app](const std::string& text) {
    app.ReadAloud().Say(text == " " ? "szóköz" : text);
  };
}

}  // namespace tallerion::screens

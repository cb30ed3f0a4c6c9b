#include "screens/keyboard_play.h"

#include "app/app.h"
#include "screens/continue_screen.h"
#include "screens/game_screen.h"
#include "screens/main_menu.h"
#include "screens/name_entry.h"
#include "screens/prize_screen.h"
#include "screens/read_aloud.h"
#include "screens/rules_first_page.h"
#include "screens/rules_second_page.h"
#include "screens/wrong_answer_screen.h"

namespace tallerion::screens {

void BindKeys(Form1& menu) {
  FormKeys& keys = menu.Keys();
  // The hover picture lies over the middle of "Új játék" and stands for the same entry.
  keys.AddEntry(menu.Label1, {&menu.Image1});
  keys.AddEntry(menu.Label2);
  keys.AddEntry(menu.Label4);
  keys.AddEntry(menu.Label5);
  keys.AddEntry(menu.QuestionSetLink);
  // The keys' highlight is the mouse's hover look: the pointer leaving one entry over the
  // background, then reaching the other.
  keys.look = [&menu](Control* entry) {
    menu.MenuHover(Form1::HoverTarget::Background);
    if (entry == &menu.Label1) {
      menu.MenuHover(Form1::HoverTarget::NewGame);
    } else if (entry == &menu.Label2) {
      menu.MenuHover(Form1::HoverTarget::Rules);
    } else if (entry == &menu.Label4) {
      menu.MenuHover(Form1::HoverTarget::NameEntry);
    } else if (entry == &menu.Label5) {
      menu.MenuHover(Form1::HoverTarget::Exit);
    } else if (entry == &menu.QuestionSetLink) {
      menu.MenuHover(Form1::HoverTarget::QuestionSetLink);
    }
  };
  // No default and no Escape: the exit entry removes the stored name, so it is only ever
  // reached by choosing it.
}

void BindKeys(Form2& name_entry) {
  FormKeys& keys = name_entry.Keys();
  keys.AddEntry(name_entry.Command1);
  // Everything else typed goes to the box, the blank included.
  keys.SetDefault(name_entry.Command1);
}

void BindKeys(Form3& rules_first_page) {
  FormKeys& keys = rules_first_page.Keys();
  keys.AddEntry(rules_first_page.Label2);  // "<<< Vissza a menübe"
  keys.AddEntry(rules_first_page.Label1);  // "Következő oldal >>>"
  keys.Bind(Key::Right, rules_first_page.Label1);
  keys.Bind(Key::Escape, rules_first_page.Label2);
}

void BindKeys(Form4& rules_second_page) {
  FormKeys& keys = rules_second_page.Keys();
  keys.AddEntry(rules_second_page.Label1);  // "<<< Vissza a menübe"
  keys.AddEntry(rules_second_page.Label2);  // "<<< Előző oldal"
  keys.Bind(Key::Left, rules_second_page.Label2);
  keys.Bind(Key::Escape, rules_second_page.Label1);
}

void BindKeys(Form6& game) {
  FormKeys& keys = game.Keys();
  // "Megállok" and "Kilépés" end the game: only the highlight reaches them, never one key.
  keys.AddEntry(game.Command1);
  keys.AddEntry(game.Command3);
  keys.AddEntry(game.Command2);
  // The options below the buttons, as on the screen: a pad, which has no letter keys, answers
  // through the highlight. Tab from no highlight still reaches "Megállok" first.
  keys.AddEntry(game.Label1);
  keys.AddEntry(game.Label2);
  keys.AddEntry(game.Label4);
  keys.AddEntry(game.Label5);
  keys.SetDefault(game.Command1);
  keys.Bind(Key::A, game.Label1);
  keys.Bind(Key::B, game.Label2);
  keys.Bind(Key::C, game.Label4);
  keys.Bind(Key::D, game.Label5);
  keys.Bind(Key::F, game.Label28);  // fifty-fifty
  keys.Bind(Key::T, game.Label27);  // telephone
  keys.Bind(Key::K, game.Label26);  // audience
  // The pad: Start is "Következő"; the lifelines in the strip's order, left to right, are the
  // left shoulder, the right shoulder and the north button (Y).
  keys.Bind(Key::PadStart, game.Command1);
  keys.Bind(Key::PadLeftShoulder, game.Label28);
  keys.Bind(Key::PadRightShoulder, game.Label27);
  keys.Bind(Key::PadNorth, game.Label26);
}

void BindKeys(Form7& continue_screen) {
  FormKeys& keys = continue_screen.Keys();
  keys.AddEntry(continue_screen.Label2, {&continue_screen.Label3});  // "Tovább"
  keys.AddEntry(continue_screen.Label4, {&continue_screen.Label5});  // "Kilépés"
  // Enter goes on with the game; leaving it takes the highlight, and Escape does not.
  keys.SetDefault(continue_screen.Label2);
}

void BindKeys(Form8& prize_screen) {
  FormKeys& keys = prize_screen.Keys();
  keys.AddEntry(prize_screen.Command1);
  keys.SetDefault(prize_screen.Command1);
  keys.Bind(Key::Escape, prize_screen.Command1);
}

void BindKeys(Form9& wrong_answer_screen) {
  FormKeys& keys = wrong_answer_screen.Keys();
  keys.AddEntry(wrong_answer_screen.Command1);
  keys.SetDefault(wrong_answer_screen.Command1);
  keys.Bind(Key::Escape, wrong_answer_screen.Command1);
}

void BindProgramKeys(App& app) {
  app.Screens().onKey = [&app](const InputEvent& event) {
    const bool plain = !event.modifiers.ctrl && !event.modifiers.alt;
    if (event.key == Key::M && plain && !event.repeat)
      app.Audio().ToggleMute();
    // "olvas" and "ismétel": the voice on and off, the question again.
    if (event.key == Key::O && plain && !event.repeat)
      app.ReadAloud().Toggle();
    if (event.key == Key::I && plain && !event.repeat)
      SayQuestion(app);
    if (event.key == Key::H && plain && !event.repeat)
      app.Screens().SetHighContrast(!app.Screens().HighContrast());
  };
}

}  // namespace tallerion::screens

#pragma once

#include <optional>
#include <string>

namespace tallerion {
class App;
class Control;
class Form;
}  // namespace tallerion

namespace tallerion::screens {

// Read aloud, for a player who cannot see the screen: what the keyboard's highlight reaches,
// each screen's texts as it comes to the front, the letters typed into the name, and the
// game's moments below. Speech stops when its screen is left. Everything is said as the screen
// shows it; the voice turns figures into words.
void BindReadAloud(App& app);

// What an entry is called: its caption, or the words on its picture.
std::string EntryWords(const Control& entry);
// The texts of a screen that comes to the front, top to bottom; empty for the menu and the
// game screen, whose entries and moments speak for themselves.
std::string ScreenWords(const Form& form);

// The question and its options on the screen: "Kérdés? A: …, B: …, C: …, D: …".
std::string QuestionWords(App& app);
// Says the question and its options again, if one is on the screen (the I key).
void SayQuestion(App& app);
// The friend on the telephone names an option (0..3 for A..D), or none.
void SayPhoneAnswer(App& app, std::optional<int> option);
// The poll's shares as the chart's figures show them.
void SayPollShares(App& app);
// Right or wrong, and which option was right.
void SayAnswerResult(App& app, bool right, std::optional<int> correct);

}  // namespace tallerion::screens

#pragma once

namespace tallerion {
class App;
}

namespace tallerion::screens {

class Form1;
class Form2;
class Form3;
class Form4;
class Form6;
class Form7;
class Form8;
class Form9;

// The keys of each screen. A key clicks one of the screen's controls, so whatever a click may
// not start (during a wait, a reveal, an evaluation) a key does not start either. Bound once,
// when the screen is created, before its load step runs.
void BindKeys(Form1& menu);
void BindKeys(Form2& name_entry);
void BindKeys(Form3& rules_first_page);
void BindKeys(Form4& rules_second_page);
void BindKeys(Form6& game);
void BindKeys(Form7& continue_screen);
void BindKeys(Form8& prize_screen);
void BindKeys(Form9& wrong_answer_screen);

// The keys of the whole program: M turns the sound off and on again for the rest of the run,
// O the read-aloud voice, and I says the question again.
void BindProgramKeys(App& app);

}  // namespace tallerion::screens

#pragma once

#include <string>
#include <vector>

#include "toolkit/control.h"

namespace tallerion {
class App;
class QuestionSet;
struct SetReading;
}  // namespace tallerion

namespace tallerion::screens {

class Form1;

// The menu's part in choosing a question set: a small line naming the set in use, a link that
// opens the desktop's file chooser, and a notice listing the faults of a file that was refused.
LabelSpec QuestionSetLineSpec();
LabelSpec QuestionSetLinkSpec();
LabelSpec QuestionSetNoticeSpec();
ShapeSpec QuestionSetNoticeFrameSpec();

// The link's colour, as the menu shows it away from the pointer and the keys' highlight.
inline constexpr Colour kQuestionSetLinkColour = Rgb(240, 190, 70);

// The link's caption, and the one line it shows where the desktop has no file chooser.
inline constexpr const char* kQuestionSetLinkCaption = "Saját kérdések megnyitása…";
inline constexpr const char* kNoChooserHint =
    "Húzza a kérdéssor fájlját az ablakra, vagy indítsa vele a játékot.";

// Shows the set's file name and question count on the menu; nothing for the built-in bank. A
// name too long for the line is shortened in its middle, so the count always shows.
void ShowQuestionSetLine(Form1& menu, const QuestionSet& questions);

// The name as the set line shows it, at most `width` twips wide in the line's font with what
// stands around it: its middle gives way to "…", its start and its end (the extension) stay.
std::string ShortenedSetName(const std::string& name, const std::string& before,
                             const std::string& after, int width);

// A file dropped on the window or chosen in the file chooser. Taken only while the menu is in
// front and idle: the set is read and checked whole, and serves the games from then on; a set
// with any fault leaves the one in use and shows its faults until a click or a key.
void DropQuestionSet(App& app, const std::string& path);

// The notice of a set that was refused, over the menu until a click or a key closes it.
void ShowRefusedSet(App& app, const std::string& path, const SetReading& reading);

// The link: asks the platform for the desktop's file chooser; its answer comes as an event.
void OpenQuestionSetChooser(App& app);
// The chooser's answer: a file (empty: none chosen), or no chooser on this desktop.
void ChooserAnswered(App& app, const std::string& path);
void ChooserMissing(App& app);

// The file chooser's title and filters for question sets.
std::string ChooserTitle();

}  // namespace tallerion::screens

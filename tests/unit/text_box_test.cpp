#include <gtest/gtest.h>

#include <pango/pango.h>

#include <string>
#include <variant>
#include <vector>

#include "toolkit/caret_blink.h"
#include "toolkit/text_box.h"
#include "toolkit/text_line.h"
#include "toolkit/utf8_edit.h"

namespace tallerion {
namespace {

const Font kFont{.face = "Times New Roman", .points = 14.25, .bold = true};

TextBox MakeBox(std::string text, Alignment alignment = Alignment::Centre) {
  return TextBox({.name = "Text1",
                  .text = std::move(text),
                  .box = {3240, 3960, 3135, 405},
                  .font = kFont,
                  .alignment = alignment});
}

// A key, or text that arrives as typed.
using Step = std::variant<Key, std::string>;

TEST(TextBox, EditsByWholeCharacters) {
  struct Case {
    const char* start;
    std::vector<Step> steps;
    const char* text;
    std::size_t caret;
  };
  const Case cases[] = {
      {"Kő", {Key::Backspace}, "K", 1},
      {"Kő", {Key::Left, Key::Backspace}, "ő", 0},
      {"Kőű", {Key::Home, Key::Right, Key::Delete}, "Kű", 1},
      {"Kőű", {Key::Left, Key::Left, Key::Left, Key::Left}, "Kőű", 0},
      {"Kőű", {Key::Home, Key::End, Key::Right}, "Kőű", 5},
      {"ab", {Key::Home, Key::Backspace}, "ab", 0},
      {"ab", {Key::Delete}, "ab", 2},
      {"\xF0\x9F\x98\x80x", {Key::Home, Key::Right, Key::Backspace}, "x", 0},
      {"Ka", {Key::Left, std::string("ő")}, "Kőa", 3},
      {"", {std::string("Kő"), Key::Backspace, std::string("ű")}, "Kű", 3},
      {"", {std::string("a\r\nb")}, "a b", 3},
  };
  for (const Case& c : cases) {
    TextBox box = MakeBox(c.start);
    for (const Step& step : c.steps) {
      if (const Key* key = std::get_if<Key>(&step)) {
        EXPECT_TRUE(box.KeyDown(*key, {}, nullptr));
      } else {
        box.Insert(std::get<std::string>(step));
      }
      EXPECT_EQ(OneLineText(box.Text()), box.Text()) << "left ill-formed: " << c.start;
    }
    EXPECT_EQ(box.Text(), c.text) << c.start;
    EXPECT_EQ(box.Caret(), c.caret) << c.start;
  }
}

TEST(TextBox, CtrlVPastesTheClipboardOnOneLine) {
  TextBox box = MakeBox("Dr. ");
  int reads = 0;
  const auto clipboard = [&reads] {
    ++reads;
    return std::string("Kovács\r\nÉva");
  };
  EXPECT_FALSE(box.KeyDown(Key::V, {}, clipboard));  // a plain v comes as typed text
  EXPECT_FALSE(box.KeyDown(Key::V, {.ctrl = true, .alt = true}, clipboard));  // AltGr
  EXPECT_EQ(reads, 0);
  EXPECT_TRUE(box.KeyDown(Key::V, {.ctrl = true}, clipboard));
  EXPECT_EQ(box.Text(), "Dr. Kovács Éva");
  EXPECT_EQ(box.Caret(), box.Text().size());
  EXPECT_FALSE(box.KeyDown(Key::Return, {}, clipboard));
}

TEST(TextBox, ALongTextScrollsToKeepTheCaretInView) {
  std::string name;
  for (int i = 0; i < 10000; ++i)
    name += i % 2 == 0 ? "ő" : "w";
  TextBox box = MakeBox(name);
  const TextLine line(kFont, box.Text());
  const Rect view = TextBoxViewArea(box.Box());
  ASSERT_GT(line.Width(), 100 * view.width);
  const auto caret_in_view = [&] {
    const int x = TextStart(box.GetAlignment(), line.Width(), view.width, box.Scroll()) +
                  line.CaretX(box.Caret());
    return x >= 0 && x + kCaretWidth <= view.width;
  };
  EXPECT_TRUE(caret_in_view());
  EXPECT_GT(box.Scroll(), 0);
  box.KeyDown(Key::Home, {}, nullptr);
  EXPECT_EQ(box.Scroll(), 0);
  EXPECT_TRUE(caret_in_view());
  for (int i = 0; i < 40; ++i)
    box.KeyDown(Key::Right, {}, nullptr);
  EXPECT_TRUE(caret_in_view());
  EXPECT_GT(box.Scroll(), 0);
  // Going back a little inside the view does not move it.
  const int scroll = box.Scroll();
  box.KeyDown(Key::Left, {}, nullptr);
  EXPECT_EQ(box.Scroll(), scroll);
}

TEST(TextBox, ScrollMovesOnlyAsFarAsTheCaretNeeds) {
  // view 1000 twips: room for 1000 - caret width; text 5000 wide.
  const int room = 1000 - kCaretWidth;
  struct Case {
    int scroll, caret, text_width;
    int expected;
  };
  const Case cases[] = {
      {0, 900, 800, 0},                 // it fits: never scrolled
      {700, 100, 800, 0},               // it fits again after a deletion
      {0, 900, 5000, 0},                // caret in view
      {0, 1500, 5000, 1500 - room},     // caret past the right edge
      {2000, 1500, 5000, 1500},         // caret past the left edge
      {2000, 2500, 5000, 2000},         // caret in view
      {4500, 5000, 5000, 5000 - room},  // no blank shown past the end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScrollToShow(c.scroll, c.caret, c.text_width, 1000), c.expected)
        << c.scroll << " " << c.caret << " " << c.text_width;
  }
  EXPECT_EQ(TextStart(Alignment::Centre, 600, 1000, 0), 200);
  EXPECT_EQ(TextStart(Alignment::Left, 600, 1000, 0), 0);
  EXPECT_EQ(TextStart(Alignment::Centre, 5000, 1000, 1500), -1500);
}

TEST(TextBox, AClickPutsTheCaretAtTheNearestBoundary) {
  TextBox box = MakeBox("Kő ű");
  const Rect b = box.Box();
  box.PlaceCaretAt({b.left + 5, b.top + 100});
  EXPECT_EQ(box.Caret(), 0u);
  box.PlaceCaretAt({b.left + b.width - 5, b.top + 100});
  EXPECT_EQ(box.Caret(), box.Text().size());
  // Just right of the middle of the centred text: after "Kő".
  const TextLine line(kFont, box.Text());
  const Rect view = TextBoxViewArea(b);
  const int start = view.left + TextStart(Alignment::Centre, line.Width(), view.width, 0);
  box.PlaceCaretAt({start + line.CaretX(3) + 5, b.top + 100});
  EXPECT_EQ(box.Caret(), 3u);
}

TEST(TextLine, SetsTheTextPlainNeverAsMarkup) {
  for (const char* text : {"<b>x</b>", "&amp; <span foreground='red'>y</span>"}) {
    const TextLine line(kFont, text);
    EXPECT_STREQ(pango_layout_get_text(line.Layout()), text);
    EXPECT_EQ(pango_layout_get_line_count(line.Layout()), 1);
  }
}

TEST(CaretBlink, OnAndOffByIntervalsFromTheLastChange) {
  CaretBlink blink;
  blink.Restart(10.0);
  const double t = CaretBlink::kInterval;
  struct Case {
    double at;
    bool on;
    double next;
  };
  const Case cases[] = {
      {10.0, true, 10.0 + t},
      {10.0 + 0.5 * t, true, 10.0 + t},
      {10.0 + 1.5 * t, false, 10.0 + 2 * t},
      {10.0 + 2.5 * t, true, 10.0 + 3 * t},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(blink.On(c.at), c.on) << c.at;
    EXPECT_DOUBLE_EQ(blink.NextToggle(c.at), c.next) << c.at;
  }
  blink.Restart(10.0 + 1.5 * t);
  EXPECT_TRUE(blink.On(10.0 + 1.5 * t));
}

}  // namespace
}  // namespace tallerion

#include "media/spoken_text.h"

#include <cstdint>
#include <optional>

#include "media/hungarian_numbers.h"

namespace tallerion {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A letter of any kind: ASCII, or the start of a multi-byte UTF-8 letter (á, ő and the rest).
bool IsLetterAt(std::string_view text, std::size_t at) {
  return at < text.size() &&
         (IsAsciiLetter(text[at]) || static_cast<unsigned char>(text[at]) >= 0xC0);
}

// The length of a blank between figure groups at `at`: a blank, a no-break space or a narrow
// no-break space; 0 for none.
std::size_t GroupSpace(std::string_view text, std::size_t at) {
  if (at >= text.size())
    return 0;
  if (text[at] == ' ')
    return 1;
  if (text.substr(at, 2) == "\u00A0")
    return 2;
  if (text.substr(at, 3) == "\u202F")
    return 3;
  return 0;
}

std::size_t Digits(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && IsDigit(text[end]))
    ++end;
  return end - at;
}

// A number at `at`, its groups of three figures set apart by blanks: its value and its end.
struct Figure {
  std::uint64_t value;
  std::size_t end;
};
std::optional<Figure> ReadFigure(std::string_view text, std::size_t at) {
  const std::size_t first = Digits(text, at);
  if (first == 0 || first > 15)
    return std::nullopt;
  std::string figures(text.substr(at, first));
  std::size_t end = at + first;
  // "1 500 000": a group of up to three, then groups of exactly three.
  while (first <= 3 && figures.size() < 15) {
    const std::size_t space = GroupSpace(text, end);
    if (space == 0 || Digits(text, end + space) != 3)
      break;
    figures += text.substr(end + space, 3);
    end += space + 3;
  }
  return Figure{std::stoull(figures), end};
}

bool WordAt(std::string_view text, std::size_t at, std::string_view word) {
  return text.substr(at, word.size()) == word && !IsLetterAt(text, at + word.size());
}

}  // namespace

std::string SpokenText(std::string_view shown) {
  std::string said;
  const auto blank = [&said] {
    if (!said.empty() && said.back() != ' ')
      said += ' ';
  };
  std::size_t at = 0;
  while (at < shown.size()) {
    const char c = shown[at];
    const bool word_start = at == 0 || !IsLetterAt(shown, at - 1);
    if (IsDigit(c) && (at == 0 || !IsDigit(shown[at - 1]))) {
      if (const auto figure = ReadFigure(shown, at)) {
        std::size_t next = figure->end;
        while (GroupSpace(shown, next) > 0)
          next += GroupSpace(shown, next);
        const bool counts = IsLetterAt(shown, next) || (next < shown.size() && shown[next] == '%');
        said += HungarianNumber(figure->value, counts ? NumberUse::BeforeNoun : NumberUse::Alone);
        at = figure->end;
        continue;
      }
    }
    if (word_start && WordAt(shown, at, "Ft")) {
      said += "forint";
      at += 2;
      continue;
    }
    if (c == '%') {
      blank();
      said += "százalék";
      ++at;
      // "50%-ra": the ending joins the word.
      if (at + 1 < shown.size() && shown[at] == '-' && IsLetterAt(shown, at + 1))
        ++at;
      continue;
    }
    if (c == '<' || c == '>') {
      ++at;
      continue;
    }
    if (const std::size_t space = GroupSpace(shown, at); space > 0 || c == '\n' || c == '\t') {
      blank();
      at += space > 0 ? space : 1;
      continue;
    }
    if (c == '!' || c == ':' || c == '?' || c == '.' || c == ',') {
      // "Gratulálok !!!" is said "Gratulálok!".
      if (!said.empty() && said.back() == ' ')
        said.pop_back();
      if (c == '!' && !said.empty() && said.back() == '!') {
        ++at;
        continue;
      }
    }
    said += c;
    ++at;
  }
  while (!said.empty() && said.back() == ' ')
    said.pop_back();
  return said;
}

}  // namespace tallerion

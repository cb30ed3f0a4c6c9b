#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tallerion::testing {

// A question set of the player's own, one question per level, with the quoting a spreadsheet
// needs: a comma and quotation marks in a question, a semicolon in an option.
struct OwnRow {
  int level;
  std::string_view question;
  std::array<std::string_view, 4> options;
  char correct;
};

inline constexpr std::array<OwnRow, 15> kOwnRows{{
    {1, "Hány lába van a póknak ?", {"hat", "nyolc", "tíz", "négy"}, 'B'},
    {2, "Melyik évszakban hullanak a falevelek ?", {"tavasszal", "nyáron", "ősszel", "télen"}, 'C'},
    {3, "Mi a víz vegyjele ?", {"H2O", "CO2", "O2", "NaCl"}, 'A'},
    {4,
     "Ki írta, hogy \"Nemzeti dal\" ?",
     {"Arany János", "Ady Endre", "Jókai Mór", "Petőfi Sándor"},
     'D'},
    {5, "Melyik a legnagyobb bolygó ?", {"Mars", "Jupiter", "Föld", "Vénusz"}, 'B'},
    {6, "Hány perc egy óra ?", {"60", "100", "30", "90"}, 'A'},
    {7, "Melyik folyó folyik át Szegeden ?", {"Duna", "Rába", "Tisza", "Dráva"}, 'C'},
    {8,
     "Mi a fotoszintézis terméke ?",
     {"nitrogén", "szén-dioxid", "hélium", "oxigén; cukor"},
     'D'},
    {9, "Hány oldala van egy hatszögnek ?", {"öt", "hat", "hét", "nyolc"}, 'B'},
    {10, "Melyik kontinensen van Kenya ?", {"Afrika", "Ázsia", "Európa", "Ausztrália"}, 'A'},
    {11,
     "Mi a Hold keringési ideje nagyjából ?",
     {"egy nap", "egy év", "egy hónap", "egy hét"},
     'C'},
    {12, "Ki festette a Mona Lisát ?", {"Raffaello", "Michelangelo", "Tiziano", "Leonardo"}, 'D'},
    {13, "Melyik elem jele Fe ?", {"fluor", "vas", "ezüst", "foszfor"}, 'B'},
    {14, "Hány fok a derékszög ?", {"90", "45", "180", "360"}, 'A'},
    {15, "Mi a prímszám a következők közül ?", {"21", "27", "29", "33"}, 'C'},
}};

// The set as a spreadsheet saves it, with this separator and line end.
inline std::string OwnSetFile(char separator, std::string_view line_end = "\n",
                              bool byte_order_mark = false) {
  const auto field = [separator](std::string_view text) {
    if (text.find_first_of(std::string("\"\r\n") + separator) == std::string_view::npos)
      return std::string(text);
    std::string quoted = "\"";
    for (const char c : text)
      quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
  };
  std::string file = byte_order_mark ? "\xEF\xBB\xBF" : "";
  for (const std::string_view name : {"szint", "kérdés", "A", "B", "C", "D", "helyes"})
    file +=
        std::string(name) + (name == "helyes" ? std::string(line_end) : std::string(1, separator));
  for (const OwnRow& row : kOwnRows) {
    file += std::to_string(row.level) + separator + field(row.question);
    for (const std::string_view option : row.options)
      file += separator + field(option);
    file += separator + std::string(1, row.correct) + std::string(line_end);
  }
  return file;
}

}  // namespace tallerion::testing

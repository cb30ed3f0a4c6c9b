// Reports the rows of question-bank files whose texts do not fit their labels on the game screen:
// the question in at most two lines of Label6, every option on one line of its text label.
// Usage: fit_check level-01.tsv [more.tsv ...]; exits 1 if any row does not fit.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "questions/label_fit.h"

namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  std::string field;
  while (std::getline(stream, field, '\t')) {
    fields.push_back(field);
  }
  return fields;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tallerion;
  bool all_fit = true;
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i]);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      if (number == 1)
        continue;  // header
      const auto fields = SplitTabs(line);
      if (fields.size() < 5)
        continue;
      if (!FitsLabel(LabelKind::Question, fields[0])) {
        std::cout << argv[i] << ':' << number << ": question does not fit " << kQuestionLabelLines
                  << " lines, only its first " << FittingCharacters(LabelKind::Question, fields[0])
                  << " characters do: " << fields[0] << '\n';
        all_fit = false;
      }
      for (std::size_t k = 1; k <= 4; ++k) {
        if (!FitsLabel(LabelKind::Option, fields[k])) {
          std::cout << argv[i] << ':' << number << ": option " << char('A' + k - 1)
                    << " does not fit one line, only its first "
                    << FittingCharacters(LabelKind::Option, fields[k])
                    << " characters do: " << fields[k] << '\n';
          all_fit = false;
        }
      }
    }
  }
  if (all_fit)
    std::cout << "all rows fit\n";
  return all_fit ? 0 : 1;
}

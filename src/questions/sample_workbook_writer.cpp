// Build step: a question-set file (the sample CSV) written as the .xlsx workbook that the game's
// own export makes, so that the sample ships in both forms and the two never differ.
// Usage: sample_workbook_writer SET_FILE NEW_XLSX
#include <filesystem>
#include <iostream>

#include "questions/question_set_reader.h"
#include "questions/set_export.h"

int main(int argc, char** argv) {
  using namespace tallerion;
  if (argc != 3) {
    std::cerr << "usage: sample_workbook_writer SET_FILE NEW_XLSX\n";
    return 2;
  }
  const SetReading reading = ReadQuestionSetFile(argv[1]);
  if (!reading.set) {
    std::cerr << argv[1] << ": the set has " << reading.faults.size()
              << " faults; check it with tallerion --check-questions\n";
    return 1;
  }
  // The build writes the file anew each time.
  std::error_code ignored;
  std::filesystem::remove(argv[2], ignored);
  if (const std::error_code error = ExportQuestionSet(*reading.set, argv[2])) {
    std::cerr << argv[2] << ": " << error.message() << '\n';
    return 1;
  }
  return 0;
}

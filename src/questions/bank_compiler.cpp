// Build step: checks the level files of the question bank and turns them into C++ constants.
// Usage: bank_compiler <directory with level-01.tsv .. level-15.tsv> <output .cpp>
// Any fault is printed as "file:line: message" and fails the build; the output is then removed,
// so a stale bank can never be linked.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "questions/bank_source_writer.h"
#include "questions/bank_validator.h"
#include "questions/question_bank.h"

namespace {

namespace fs = std::filesystem;

std::string LevelFileName(int level) {
  return std::string(level < 10 ? "level-0" : "level-") + std::to_string(level) + ".tsv";
}

bool ReadFile(const fs::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = std::move(buffer).str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: bank_compiler <bank directory> <output .cpp>\n";
    return 2;
  }
  const fs::path bank_dir = argv[1];
  const fs::path output = argv[2];

  std::vector<std::vector<tallerion::BankRow>> levels;
  int fault_count = 0;
  for (int level = 1; level <= tallerion::kLevelCount; ++level) {
    const fs::path file = bank_dir / LevelFileName(level);
    std::string text;
    if (!ReadFile(file, text)) {
      std::cerr << file.string() << ": cannot read the file\n";
      ++fault_count;
      continue;
    }
    tallerion::LevelCheck check = tallerion::CheckLevelText(text, tallerion::SlotCount(level));
    for (const auto& fault : check.faults) {
      std::cerr << tallerion::FormatFault(file.string(), fault) << '\n';
    }
    fault_count += static_cast<int>(check.faults.size());
    levels.push_back(std::move(check.rows));
  }

  std::error_code ignored;
  if (fault_count > 0) {
    std::cerr << "question bank: " << fault_count << " fault(s), nothing generated\n";
    fs::remove(output, ignored);
    return 1;
  }

  // Write beside the target and rename, so an interrupted run leaves no half-written source.
  const fs::path partial = output.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    tallerion::WriteBankSource(out, levels);
    if (!out.flush()) {
      std::cerr << partial.string() << ": cannot write the generated source\n";
      fs::remove(partial, ignored);
      return 1;
    }
  }
  fs::rename(partial, output);
  return 0;
}

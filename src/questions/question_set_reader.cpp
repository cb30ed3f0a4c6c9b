#include "questions/question_set_reader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <variant>

#include "questions/bank_validator.h"
#include "questions/csv_rows.h"
#include "questions/label_fit.h"
#include "questions/utf8_text.h"
#include "questions/windows_1250.h"

namespace tallerion {

namespace {

using Kind = SetFault::Kind;

SetFault Fault(Kind kind, int line = 0, std::string column = {},
               std::vector<std::string> values = {}) {
  return {kind, line, std::move(column), std::move(values)};
}

// The columns of a set, in the order the game keeps them.
enum Column : std::size_t { kLevel, kQuestion, kA, kB, kC, kD, kCorrect, kColumnCount };

struct ColumnNames {
  std::string_view hungarian;
  std::string_view english;  // empty where both languages write the same
};
constexpr std::array<ColumnNames, kColumnCount> kColumnNames{{{"szint", "level"},
                                                              {"kérdés", "question"},
                                                              {"A", ""},
                                                              {"B", ""},
                                                              {"C", ""},
                                                              {"D", ""},
                                                              {"helyes", "correct"}}};

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::optional<Column> ColumnNamed(std::string_view name) {
  const std::string key = ComparisonKey(name);
  for (std::size_t c = 0; c < kColumnCount; ++c) {
    const auto& names = kColumnNames[c];
    if (key == ComparisonKey(names.hungarian) ||
        (!names.english.empty() && key == ComparisonKey(names.english))) {
      return static_cast<Column>(c);
    }
  }
  return std::nullopt;
}

int LineOf(std::string_view text, std::size_t offset) {
  const auto before = text.substr(0, offset);
  return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

std::string CodePoint(char32_t c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex = "U+0000";
  for (std::size_t i = 5; i >= 2; --i, c >>= 4)
    hex[i] = kDigits[c & 0xF];
  return hex;
}

// The header: where each column lies among the fields.
struct Header {
  std::array<std::size_t, kColumnCount> index{};
  std::vector<std::string> names;  // as written
};

std::optional<Header> ReadHeader(const CsvRow& row, std::vector<SetFault>& faults) {
  Header header;
  header.names = row.fields;
  std::array<bool, kColumnCount> found{};
  const std::size_t faults_before = faults.size();
  for (std::size_t i = 0; i < row.fields.size(); ++i) {
    const std::string& name = row.fields[i];
    // A column without a name holds nothing of the set: spreadsheets save such empty columns
    // when cells right of the table were ever touched.
    if (name.empty())
      continue;
    const auto column = ColumnNamed(name);
    if (!column) {
      faults.push_back(Fault(Kind::UnknownColumn, row.line, name, {name}));
    } else if (found[*column]) {
      faults.push_back(Fault(Kind::RepeatedColumn, row.line, name, {name}));
    } else {
      found[*column] = true;
      header.index[*column] = i;
    }
  }
  for (std::size_t c = 0; c < kColumnCount; ++c) {
    if (!found[c]) {
      faults.push_back(
          Fault(Kind::MissingColumn, row.line, {},
                {std::string(kColumnNames[c].hungarian), std::string(kColumnNames[c].english)}));
    }
  }
  if (faults.size() != faults_before)
    return std::nullopt;
  return header;
}

std::optional<int> ParseLevel(std::string_view cell) {
  if (cell.empty() || cell.size() > 2 || cell.find_first_not_of("0123456789") != cell.npos)
    return std::nullopt;
  const int level = std::stoi(std::string(cell));
  if (level < 1 || level > kLevelCount)
    return std::nullopt;
  return level;
}

// Checks one row of the right width; returns the question if the row is sound. `counts` holds
// the questions met so far per level, rows with a fault elsewhere included.
std::optional<SetQuestion> CheckRow(const CsvRow& row, const Header& header,
                                    std::array<int, kLevelCount>& counts,
                                    std::vector<SetFault>& faults) {
  const std::size_t faults_before = faults.size();
  const auto cell = [&](Column c) -> const std::string& { return row.fields[header.index[c]]; };
  const auto fault = [&](Kind kind, Column c, std::vector<std::string> values = {}) {
    faults.push_back(Fault(kind, row.line, header.names[header.index[c]], std::move(values)));
  };

  const auto level = ParseLevel(cell(kLevel));
  if (!level) {
    fault(Kind::BadLevel, kLevel, {cell(kLevel)});
  } else if (++counts[static_cast<std::size_t>(*level - 1)] == kMaxQuestionsPerLevel + 1) {
    fault(Kind::LevelFull, kLevel, {std::to_string(*level)});
  }

  // The texts: each must be there, printable, and fit its label.
  std::array<bool, kColumnCount> usable{};
  for (const Column c : {kQuestion, kA, kB, kC, kD}) {
    const std::string& text = cell(c);
    if (text.empty()) {
      fault(Kind::EmptyCell, c);
    } else if (const auto control = FindControlCharacter(text)) {
      fault(Kind::ControlCharacter, c, {CodePoint(*control)});
    } else {
      usable[c] = true;
      const LabelKind label = c == kQuestion ? LabelKind::Question : LabelKind::Option;
      const std::size_t fits = FittingCharacters(label, text);
      const std::size_t length = CountCharacters(text);
      if (fits < length)
        fault(Kind::TooLong, c, {std::to_string(length), std::to_string(fits)});
    }
  }
  for (const Column c : {kB, kC, kD}) {
    for (Column earlier = kA; earlier < c; earlier = static_cast<Column>(earlier + 1)) {
      if (usable[c] && usable[earlier] && ComparisonKey(cell(c)) == ComparisonKey(cell(earlier))) {
        fault(Kind::EqualOptions, c, {std::string(kColumnNames[earlier].hungarian)});
        break;
      }
    }
  }

  std::string letter = cell(kCorrect);
  if (letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'd')
    letter[0] = static_cast<char>(letter[0] - 'a' + 'A');
  if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'D')
    fault(Kind::BadLetter, kCorrect, {cell(kCorrect)});

  if (faults.size() != faults_before)
    return std::nullopt;
  return SetQuestion{.level = *level,
                     .question = cell(kQuestion),
                     .options = {cell(kA), cell(kB), cell(kC), cell(kD)},
                     .correct = letter};
}

// Decodes the file's bytes to UTF-8 text, or reports why it cannot.
std::optional<std::string> Decode(std::string_view bytes, SetReading& reading) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    reading.faults.push_back(Fault(Kind::Utf16));
    return std::nullopt;
  }
  if (bytes.starts_with(kUtf8Mark))
    bytes.remove_prefix(kUtf8Mark.size());
  if (!FindInvalidUtf8(bytes))
    return std::string(bytes);
  auto converted = Windows1250ToUtf8(bytes);
  if (const auto* offset = std::get_if<std::size_t>(&converted)) {
    reading.faults.push_back(Fault(Kind::UnreadableText, LineOf(bytes, *offset)));
    return std::nullopt;
  }
  reading.windows_1250 = true;
  return std::get<std::string>(std::move(converted));
}

}  // namespace

SetReading ReadQuestionSet(std::string_view bytes, std::string name) {
  SetReading reading;
  if (bytes.size() > kMaxSetFileBytes) {
    reading.faults.push_back(Fault(Kind::TooLarge, 0, {}, {std::to_string(bytes.size())}));
    return reading;
  }
  const auto text = Decode(bytes, reading);
  if (!text)
    return reading;
  reading.separator = FindSeparator(*text);
  const CsvRows parsed = ParseCsv(*text, reading.separator == 0 ? ';' : reading.separator);
  if (parsed.rows.empty() && !parsed.quote_fault_line) {
    reading.faults.push_back(Fault(Kind::Empty));
    return reading;
  }

  std::optional<Header> header;
  if (!parsed.rows.empty())
    header = ReadHeader(parsed.rows.front(), reading.faults);
  std::vector<SetQuestion> questions;
  std::array<int, kLevelCount> counts{};
  if (header) {
    for (auto row = std::next(parsed.rows.begin()); row != parsed.rows.end(); ++row) {
      if (row->fields.size() != header->names.size()) {
        reading.faults.push_back(
            Fault(Kind::FieldCount, row->line, {},
                  {std::to_string(row->fields.size()), std::to_string(header->names.size())}));
      } else if (auto question = CheckRow(*row, *header, counts, reading.faults)) {
        questions.push_back(std::move(*question));
      }
    }
  }
  if (parsed.quote_fault_line) {
    reading.faults.push_back(Fault(Kind::Quotes, *parsed.quote_fault_line));
  } else if (header && parsed.rows.size() == 1) {
    reading.faults.push_back(Fault(Kind::NoQuestions));
  } else if (header) {
    for (int level = 1; level <= kLevelCount; ++level) {
      if (counts[static_cast<std::size_t>(level - 1)] == 0)
        reading.faults.push_back(Fault(Kind::LevelEmpty, 0, {}, {std::to_string(level)}));
    }
  }
  if (reading.faults.empty())
    reading.set = QuestionSet(std::move(name), std::move(questions));
  return reading;
}

SetReading ReadQuestionSetFile(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  SetReading refused;
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    refused.faults.push_back(Fault(Kind::NoFile));
    return refused;
  }
  if (!error && status.type() != std::filesystem::file_type::regular) {
    refused.faults.push_back(Fault(Kind::NotAFile));
    return refused;
  }
  std::ifstream in(path, std::ios::binary);
  if (error || !in) {
    const std::error_code reason = error ? error : std::error_code(errno, std::generic_category());
    refused.faults.push_back(Fault(Kind::Unreadable, 0, {}, {reason.message()}));
    return refused;
  }
  // Read once, and never more than one byte past the limit, whatever the file grows to.
  std::string bytes(kMaxSetFileBytes + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) {
    refused.faults.push_back(Fault(Kind::Unreadable, 0, {}, {std::strerror(errno)}));
    return refused;
  }
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (bytes.size() > kMaxSetFileBytes) {
    const auto size = std::filesystem::file_size(path, error);
    refused.faults.push_back(
        {Kind::TooLarge, 0, {}, {std::to_string(error ? bytes.size() : size)}});
    return refused;
  }
  return ReadQuestionSet(bytes, name);
}

}  // namespace tallerion

#include "questions/csv_rows.h"

#include <csv.h>

#include <algorithm>
#include <array>

namespace tallerion {

namespace {

// What libcsv hands back while it parses, and where in the text it is.
struct Collector {
  CsvRows result;
  CsvRow row;
  int line = 1;
  bool row_pending = true;  // the next byte that is not a line end starts a row
};

std::string Cell(std::string_view raw) {
  std::string cell;
  cell.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\r' || raw[i] == '\n') {
      if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')
        ++i;
      cell += ' ';
    } else {
      cell += raw[i];
    }
  }
  const std::size_t first = cell.find_first_not_of(' ');
  if (first == std::string::npos)
    return {};
  return cell.substr(first, cell.find_last_not_of(' ') - first + 1);
}

void EndField(void* data, std::size_t size, void* context) {
  auto& collector = *static_cast<Collector*>(context);
  collector.row.fields.push_back(data == nullptr ? std::string()
                                                 : Cell({static_cast<const char*>(data), size}));
}

void EndRow(int /*terminator*/, void* context) {
  auto& collector = *static_cast<Collector*>(context);
  const auto& fields = collector.row.fields;
  if (std::any_of(fields.begin(), fields.end(), [](const std::string& f) { return !f.empty(); }))
    collector.result.rows.push_back(std::move(collector.row));
  collector.row = {};
  collector.row_pending = true;
}

int IsBlank(unsigned char c) {
  return c == ' ' ? 1 : 0;
}

int IsLineEnd(unsigned char c) {
  return c == '\r' || c == '\n' ? 1 : 0;
}

// The parser, freed when it goes.
class Parser {
 public:
  explicit Parser(char separator) {
    csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_delim(&parser_, static_cast<unsigned char>(separator));
    // Only blanks are trimmed: a tab is a separator or a fault, never padding.
    csv_set_space_func(&parser_, IsBlank);
    csv_set_term_func(&parser_, IsLineEnd);
  }
  ~Parser() { csv_free(&parser_); }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;
  csv_parser* get() { return &parser_; }

 private:
  csv_parser parser_{};
};

}  // namespace

CsvRows ParseCsv(std::string_view text, char separator) {
  Parser parser(separator);
  Collector collector;
  // Fed a byte at a time, so that each row knows the line it starts on.
  for (const char byte : text) {
    if (collector.row_pending && byte != '\r' && byte != '\n') {
      collector.row.line = collector.line;
      collector.row_pending = false;
    }
    if (csv_parse(parser.get(), &byte, 1, EndField, EndRow, &collector) != 1) {
      collector.result.quote_fault_line = collector.line;
      return std::move(collector.result);
    }
    if (byte == '\n')
      ++collector.line;
  }
  if (csv_fini(parser.get(), EndField, EndRow, &collector) != 0)
    collector.result.quote_fault_line = collector.row.line;
  return std::move(collector.result);
}

char FindSeparator(std::string_view text) {
  std::array<std::pair<char, int>, 3> counts{{{';', 0}, {',', 0}, {'\t', 0}}};
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && (c == '\n' || c == '\r')) {
      break;
    } else if (!quoted) {
      for (auto& [separator, count] : counts) {
        if (c == separator)
          ++count;
      }
    }
  }
  const auto most =
      std::max_element(counts.begin(), counts.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  return most->second > 0 ? most->first : '\0';
}

}  // namespace tallerion

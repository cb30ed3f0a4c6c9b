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
  bool row_pending = true;  // the next byte that is not a line end starts a row
};

// Counts records as a spreadsheet does: a line end outside quotes ends one (CR LF once), a line
// break inside a quoted cell does not.
class RecordCounter {
 public:
  void Take(char byte) {
    if (byte == '"') {
      quoted_ = !quoted_;
    } else if (!quoted_ && (byte == '\r' || (byte == '\n' && previous_ != '\r'))) {
      ++row_;
      field_ = 0;
    } else if (!quoted_ && byte == separator_) {
      ++field_;
    }
    previous_ = byte;
  }
  explicit RecordCounter(char separator) : separator_(separator) {}
  int row() const { return row_; }
  int field() const { return field_; }

 private:
  char separator_;
  bool quoted_ = false;
  char previous_ = 0;
  int row_ = 1;
  int field_ = 0;
};

void EndField(void* data, std::size_t size, void* context) {
  auto& collector = *static_cast<Collector*>(context);
  collector.row.fields.push_back(
      data == nullptr ? std::string() : std::string(static_cast<const char*>(data), size));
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
  RecordCounter counter(separator);
  // Fed a byte at a time, so that each row knows the record it is.
  for (const char byte : text) {
    if (collector.row_pending && byte != '\r' && byte != '\n') {
      collector.row.row = counter.row();
      collector.row_pending = false;
    }
    if (csv_parse(parser.get(), &byte, 1, EndField, EndRow, &collector) != 1) {
      collector.result.quote_fault_row = counter.row();
      return std::move(collector.result);
    }
    counter.Take(byte);
  }
  if (csv_fini(parser.get(), EndField, EndRow, &collector) != 0)
    collector.result.quote_fault_row = collector.row.row;
  return std::move(collector.result);
}

CsvPlace PlaceOf(std::string_view text, std::size_t offset, char separator) {
  RecordCounter counter(separator);
  for (const char byte : text.substr(0, offset))
    counter.Take(byte);
  return {.row = counter.row(), .field = counter.field()};
}

char FindSeparator(std::string_view text) {
  std::array<std::pair<char, int>, 3> counts{{{';', 0}, {',', 0}, {'\t', 0}}};
  // The header is the first line with anything on it; blank lines above it are empty rows.
  text.remove_prefix(std::min(text.find_first_not_of("\r\n"), text.size()));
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

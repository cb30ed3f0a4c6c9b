#include "questions/xlsx_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "questions/workbook_xml.h"
#include "questions/xlsx_dates.h"

namespace tallerion {

namespace {

constexpr std::string_view kContentTypes = "[Content_Types].xml";
constexpr std::string_view kPackageRelations = "_rels/.rels";

// Relationships of one part: id to target, and the first target of each type's last word.
class RelationsReader : public XmlReader {
 public:
  void Start(std::string_view name, const XmlAttributes& attributes) override {
    if (name != "Relationship")
      return;
    const std::string target(attributes.Get("Target").value_or(""));
    if (const auto id = attributes.Get("Id"))
      by_id.emplace(std::string(*id), target);
    std::string_view type = attributes.Get("Type").value_or("");
    type = type.substr(type.rfind('/') + 1);
    by_type.emplace(std::string(type), target);
  }
  void End(std::string_view /*name*/) override {}
  void Text(std::string_view /*text*/) override {}

  std::map<std::string, std::string> by_id;
  std::map<std::string, std::string> by_type;
};

// The relation id of the workbook's first sheet, in its tab order.
class WorkbookReader : public XmlReader {
 public:
  void Start(std::string_view name, const XmlAttributes& attributes) override {
    if (name == "workbookPr") {
      const auto from = attributes.Get("date1904");
      date_1904 = from == "1" || from == "true";
    } else if (name == "sheet" && !first_sheet) {
      first_sheet = std::string(attributes.Get("id").value_or(""));
    }
  }
  void End(std::string_view /*name*/) override {}
  void Text(std::string_view /*text*/) override {}
  bool Done() const override { return first_sheet.has_value(); }

  std::optional<std::string> first_sheet;
  bool date_1904 = false;  // day counts start in 1904, as old Mac workbooks have them
};

// Undoes the _xHHHH_ escapes Office writes for characters XML cannot hold.
std::string Unescape(std::string text) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = text.find("_x"); at != std::string::npos; at = text.find("_x", at + 1)) {
    unsigned code = 0;
    if (at < from || at + 7 > text.size() || text[at + 6] != '_' ||
        std::from_chars(text.data() + at + 2, text.data() + at + 6, code, 16).ptr !=
            text.data() + at + 6) {
      continue;
    }
    out.append(text, from, at - from);
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0xD800 || code > 0xDFFF) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
    from = at + 7;
  }
  if (from == 0)
    return text;
  out.append(text, from);
  return out;
}

// The shared strings: each item's text, its rich-text runs joined, its phonetic guides left out.
class SharedStringsReader : public XmlReader {
 public:
  void Start(std::string_view name, const XmlAttributes& /*attributes*/) override {
    if (name == "si") {
      current.clear();
    } else if (name == "rPh") {
      ++phonetic;
    } else if (name == "t" && phonetic == 0) {
      in_text = true;
    }
  }
  void End(std::string_view name) override {
    if (name == "si") {
      // The strings are kept whole: a sheet may take any of them.
      bytes += current.size();
      strings.push_back(Unescape(std::move(current)));
    } else if (name == "rPh") {
      --phonetic;
    } else if (name == "t") {
      in_text = false;
    }
  }
  void Text(std::string_view text) override {
    if (in_text)
      current += text;
  }

  std::vector<std::string> strings;
  std::size_t bytes = 0;

 private:
  std::string current;
  int phonetic = 0;
  bool in_text = false;
};

// "B12" to column 1; nullopt without letters.
std::optional<std::size_t> ColumnOf(std::string_view reference) {
  std::size_t column = 0;
  std::size_t letters = 0;
  for (; letters < reference.size() && reference[letters] >= 'A' && reference[letters] <= 'Z';
       ++letters) {
    column = column * 26 + static_cast<std::size_t>(reference[letters] - 'A' + 1);
    if (column > 16384)
      return std::nullopt;
  }
  if (letters == 0)
    return std::nullopt;
  return column - 1;
}

std::optional<int> NumberOf(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

// The first sheet's cells into the grid.
class SheetReader : public XmlReader {
 public:
  SheetReader(const std::vector<std::string>& shared, const XlsxStylesReader& styles,
              bool date_1904)
      : shared_(shared), styles_(styles), date_1904_(date_1904) {}

  void Start(std::string_view name, const XmlAttributes& attributes) override {
    if (name == "row") {
      const auto number = NumberOf(attributes.Get("r").value_or(""));
      grid.StartRow(number.value_or(grid.NextRow()));
      next_column_ = 0;
    } else if (name == "c") {
      const auto column = ColumnOf(attributes.Get("r").value_or(""));
      column_ = column.value_or(next_column_);
      next_column_ = column_ + 1;
      type_ = std::string(attributes.Get("t").value_or("n"));
      style_ = NumberOf(attributes.Get("s").value_or("")).value_or(0);
      value_.clear();
      inline_.clear();
    } else if (name == "v") {
      in_value_ = true;
    } else if (name == "is") {
      in_inline_ = true;
    } else if (name == "rPh") {
      ++phonetic_;
    } else if (name == "t" && in_inline_ && phonetic_ == 0) {
      in_text_ = true;
    }
  }

  void End(std::string_view name) override {
    if (name == "c") {
      PutCell();
    } else if (name == "row") {
      grid.EndRow();
    } else if (name == "v") {
      in_value_ = false;
    } else if (name == "is") {
      in_inline_ = false;
    } else if (name == "rPh") {
      --phonetic_;
    } else if (name == "t") {
      in_text_ = false;
    } else if (name == "sheetData") {
      done_ = true;
    }
  }

  void Text(std::string_view text) override {
    if (in_value_)
      value_ += text;
    else if (in_text_)
      inline_ += text;
  }

  bool Done() const override { return done_ || damaged || grid.Full(); }

  SheetGridBuilder grid;
  bool damaged = false;

 private:
  void PutCell() {
    if (type_ == "s") {
      const auto index = NumberOf(value_);
      if (!index || *index < 0 || static_cast<std::size_t>(*index) >= shared_.size()) {
        damaged = !value_.empty();
        return;
      }
      grid.PutCell(column_, shared_[static_cast<std::size_t>(*index)]);
    } else if (type_ == "inlineStr") {
      grid.PutCell(column_, Unescape(std::move(inline_)));
    } else if (type_ == "b") {
      grid.PutCell(column_, value_ == "1" ? "TRUE" : value_ == "0" ? "FALSE" : value_);
    } else if (type_ == "n") {
      // A date typed into a cell not formatted as text is kept as a day count: it is shown as
      // the date it is, so that the checks can say what the spreadsheet did.
      double serial = 0;
      const auto look = styles_.LookOf(static_cast<std::size_t>(std::max(style_, 0)));
      const auto [end, error] =
          std::from_chars(value_.data(), value_.data() + value_.size(), serial);
      std::string date;
      if (look != NumberLook::Number && error == std::errc() &&
          end == value_.data() + value_.size()) {
        date = SerialAsDate(serial, look, date_1904_);
      }
      grid.PutCell(column_, date.empty() ? SpreadsheetNumber(value_) : date);
    } else {
      // "str" (a formula's text), "e" (an error value such as #REF!) and "d" (an ISO date) are
      // passed on as written; the checks judge them.
      grid.PutCell(column_, Unescape(std::move(value_)));
    }
  }

  const std::vector<std::string>& shared_;
  const XlsxStylesReader& styles_;
  bool date_1904_ = false;
  int style_ = 0;
  std::size_t column_ = 0;
  std::size_t next_column_ = 0;
  std::string type_;
  std::string value_;
  std::string inline_;
  int phonetic_ = 0;
  bool in_value_ = false;
  bool in_inline_ = false;
  bool in_text_ = false;
  bool done_ = false;
};

// A relationship's target as a part name in the archive, "dir/../" folded.
std::string PartName(std::string_view folder, std::string_view target) {
  const std::string path = target.starts_with('/') ? std::string(target.substr(1))
                                                   : std::string(folder) + std::string(target);
  std::vector<std::string> segments;
  std::size_t from = 0;
  while (from <= path.size()) {
    const std::size_t slash = std::min(path.find('/', from), path.size());
    const std::string segment = path.substr(from, slash - from);
    if (segment == "..") {
      if (!segments.empty())
        segments.pop_back();
    } else if (!segment.empty() && segment != ".") {
      segments.push_back(segment);
    }
    from = slash + 1;
  }
  std::string name;
  for (const std::string& segment : segments)
    name += (name.empty() ? "" : "/") + segment;
  return name;
}

std::string_view FolderOf(std::string_view part) {
  const std::size_t slash = part.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : part.substr(0, slash + 1);
}

std::string RelationsOf(std::string_view part) {
  return std::string(FolderOf(part)) + "_rels/" + std::string(part.substr(FolderOf(part).size())) +
         ".rels";
}

// Reads and parses one part; the problem if either fails.
std::optional<WorkbookProblem> ParsePart(const WorkbookArchive& archive, const std::string& name,
                                         XmlReader& reader) {
  auto part = archive.Read(name);
  if (const auto* problem = std::get_if<WorkbookProblem>(&part))
    return *problem;
  return ParseWorkbookXml(std::get<std::string>(part), reader);
}

}  // namespace

bool IsXlsx(const WorkbookArchive& archive) {
  return archive.Has(std::string(kContentTypes)) && archive.Has(std::string(kPackageRelations));
}

std::string SpreadsheetNumber(std::string_view value) {
  double number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number))
    return std::string(value);
  char text[32];
  if (number == std::trunc(number) && std::fabs(number) < 1e15) {
    const auto whole = static_cast<std::int64_t>(number);
    return {text, std::to_chars(text, text + sizeof text, whole).ptr};
  }
  return {text,
          std::to_chars(text, text + sizeof text, number, std::chars_format::general, 15).ptr};
}

SheetGrid ReadXlsx(const WorkbookArchive& archive) {
  const auto refused = [](WorkbookProblem problem) {
    SheetGrid grid;
    grid.problem = problem;
    return grid;
  };
  RelationsReader package;
  if (const auto problem = ParsePart(archive, std::string(kPackageRelations), package))
    return refused(*problem);
  const auto document = package.by_type.find("officeDocument");
  if (document == package.by_type.end())
    return refused(WorkbookProblem::NotAWorkbook);
  const std::string workbook_part = PartName("", document->second);

  WorkbookReader workbook;
  if (const auto problem = ParsePart(archive, workbook_part, workbook))
    return refused(*problem);
  RelationsReader relations;
  if (const auto problem = ParsePart(archive, RelationsOf(workbook_part), relations))
    return refused(*problem);
  const auto sheet = relations.by_id.find(workbook.first_sheet.value_or(""));
  if (sheet == relations.by_id.end())
    return refused(WorkbookProblem::Damaged);

  SharedStringsReader shared;
  if (const auto strings = relations.by_type.find("sharedStrings");
      strings != relations.by_type.end()) {
    if (const auto problem =
            ParsePart(archive, PartName(FolderOf(workbook_part), strings->second), shared)) {
      return refused(*problem);
    }
  }
  XlsxStylesReader styles;
  if (const auto found = relations.by_type.find("styles"); found != relations.by_type.end()) {
    if (const auto problem =
            ParsePart(archive, PartName(FolderOf(workbook_part), found->second), styles)) {
      return refused(*problem);
    }
  }
  SheetReader cells(shared.strings, styles, workbook.date_1904);
  if (const auto problem =
          ParsePart(archive, PartName(FolderOf(workbook_part), sheet->second), cells)) {
    return refused(*problem);
  }
  if (cells.damaged)
    return refused(WorkbookProblem::Damaged);
  return cells.grid.Finish();
}

}  // namespace tallerion

#include "questions/xlsx_writer.h"

#include "questions/workbook_libraries.h"

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string_view>

namespace tallerion {

namespace {

constexpr std::array<std::string_view, 7> kHeader{"szint", "kérdés", "A", "B", "C", "D", "helyes"};
constexpr lxw_row_t kLastRow = 1048575;

// The widths a teacher reads the columns at, in characters of the default font.
constexpr std::array<double, 7> kWidths{7, 70, 28, 28, 28, 28, 8};

struct WorkbookCloser {
  // A workbook exists only once the library is open.
  void operator()(lxw_workbook* workbook) const { OpenXlsxLibrary()->close_workbook(workbook); }
};

// A check over the column below the header. libxlsxwriter copies every text it is given.
struct Check {
  lxw_data_validation rule{};
  std::string title;
  std::string message;
  std::vector<std::string> items;
  std::vector<char*> list;

  Check(std::string title_text, std::string message_text)
      : title(std::move(title_text)), message(std::move(message_text)) {
    rule.error_type = LXW_VALIDATION_ERROR_TYPE_STOP;
  }
  lxw_error Apply(lxw_worksheet* sheet, lxw_col_t column) {
    rule.error_title = title.data();
    rule.error_message = message.data();
    if (!items.empty()) {
      list.clear();
      for (std::string& item : items)
        list.push_back(item.data());
      list.push_back(nullptr);
      rule.value_list = list.data();
    }
    return OpenXlsxLibrary()->data_validation_range(sheet, 1, column, kLastRow, column, &rule);
  }
};

}  // namespace

std::vector<QuestionRow> QuestionRows(const QuestionSet& set) {
  std::vector<QuestionRow> rows;
  for (int level = 1; level <= kLevelCount; ++level) {
    for (int slot = kFirstSlot; slot <= set.LastSlot(level); ++slot) {
      const QuestionSlot& q = set.Slot(level, slot);
      rows.push_back(QuestionRow{std::to_string(level), std::string(q.question),
                                 std::string(q.options[0]), std::string(q.options[1]),
                                 std::string(q.options[2]), std::string(q.options[3]),
                                 std::string(q.correct)});
    }
  }
  return rows;
}

std::optional<std::string> WriteQuestionWorkbook(const std::filesystem::path& path,
                                                 const std::vector<QuestionRow>& rows,
                                                 const WorkbookLimits& limits) {
  const XlsxLibrary* x = OpenXlsxLibrary();
  if (x == nullptr)
    return LibraryError();
  std::unique_ptr<lxw_workbook, WorkbookCloser> workbook(x->new_workbook(path.c_str()));
  if (!workbook)
    return std::string(x->strerror(LXW_ERROR_CREATING_XLSX_FILE));
  // A build that asks for reproducible files names their time; otherwise it is now.
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
    lxw_doc_properties properties{};
    properties.created = static_cast<std::time_t>(std::strtoll(epoch, nullptr, 10));
    x->set_properties(workbook.get(), &properties);
  }
  lxw_worksheet* sheet = x->add_worksheet(workbook.get(), "Kérdések");
  lxw_format* text = x->add_format(workbook.get());
  lxw_format* header = x->add_format(workbook.get());
  if (sheet == nullptr || text == nullptr || header == nullptr)
    return std::string(x->strerror(LXW_ERROR_MEMORY_MALLOC_FAILED));
  // "@" is the text format: what is typed into a new row stays the text typed.
  x->set_num_format(text, "@");
  x->set_text_wrap(text);
  x->set_align(text, LXW_ALIGN_VERTICAL_TOP);
  x->set_num_format(header, "@");
  x->set_bold(header);

  lxw_error error = LXW_NO_ERROR;
  const auto keep = [&error](lxw_error step) {
    if (error == LXW_NO_ERROR)
      error = step;
  };
  for (lxw_col_t column = 0; column < kHeader.size(); ++column) {
    keep(x->set_column(sheet, column, column, kWidths[column], text));
    keep(x->write_string(sheet, 0, column, std::string(kHeader[column]).c_str(), header));
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (lxw_col_t column = 0; column < kHeader.size(); ++column) {
      keep(x->write_string(sheet, static_cast<lxw_row_t>(r + 1), column, rows[r][column].c_str(),
                           text));
    }
  }
  x->freeze_panes(sheet, 1, 0);

  Check level("szint", "A szint egy egész szám 1 és 15 között.");
  level.rule.validate = LXW_VALIDATION_TYPE_LIST;
  for (int l = 1; l <= kLevelCount; ++l)
    level.items.push_back(std::to_string(l));
  keep(level.Apply(sheet, 0));

  Check letter("helyes", "A helyes válasz betűje: A, B, C vagy D.");
  letter.rule.validate = LXW_VALIDATION_TYPE_LIST;
  letter.items = {"A", "B", "C", "D"};
  keep(letter.Apply(sheet, 6));

  // The lengths: a text longer than this does not fit the game's label.
  const auto length = [&](lxw_col_t column, std::size_t most, std::string title) {
    Check check(std::move(title), "Ez a szöveg nem fér el a játék képernyőjén: legfeljebb " +
                                      std::to_string(most) + " karakter lehet.");
    check.rule.validate = LXW_VALIDATION_TYPE_LENGTH;
    check.rule.criteria = LXW_VALIDATION_CRITERIA_LESS_THAN_OR_EQUAL_TO;
    check.rule.value_number = static_cast<double>(most);
    keep(check.Apply(sheet, column));
  };
  length(1, limits.question, "kérdés");
  for (lxw_col_t column = 2; column <= 5; ++column)
    length(column, limits.option, std::string(kHeader[column]) + " válasz");

  const lxw_error closed = x->close_workbook(workbook.release());
  keep(closed);
  if (error != LXW_NO_ERROR)
    return std::string(x->strerror(error));
  return std::nullopt;
}

}  // namespace tallerion

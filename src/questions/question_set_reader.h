#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "questions/question_set.h"

namespace tallerion {

// One fault of a question-set file. The reader names what is wrong and where; the words of the
// report, in the player's language, are the application's.
struct SetFault {
  enum class Kind {
    NoFile,           // there is nothing at the path
    NotAFile,         // a folder, or anything else that is not a plain file
    Unreadable,       // values: the system's reason
    TooLarge,         // values: size in bytes
    Utf16,            // saved as UTF-16 ("Unicode text")
    Empty,            // nothing in it
    NoQuestions,      // a header and nothing else
    UnreadableText,   // neither UTF-8 nor Windows-1250 reads the line
    Quotes,           // a stray quotation mark or an unclosed quoted cell
    UnknownColumn,    // values: the name in the header
    RepeatedColumn,   // values: the name in the header
    MissingColumn,    // values: the Hungarian name, the English name (empty for A..D)
    FieldCount,       // values: fields found, fields in the header
    BadLevel,         // values: the cell
    LevelFull,        // values: level
    LevelEmpty,       // values: level
    BadLetter,        // values: the cell
    EmptyCell,        //
    EqualOptions,     // values: the other option's letter
    TooLong,          // values: characters, characters that fit
    ControlCharacter  // values: code point as U+XXXX
  };
  Kind kind;
  int line = 0;        // 1-based line of the file where the row starts; 0 for the whole file
  std::string column;  // the column as the header names it; empty for a whole row or file
  std::vector<std::string> values;
  friend bool operator==(const SetFault&, const SetFault&) = default;
};

struct SetReading {
  std::optional<QuestionSet> set;  // only when there is no fault
  std::vector<SetFault> faults;
  bool windows_1250 = false;  // the file was not UTF-8 and was read as Windows-1250
  char separator = 0;         // ',', ';' or '\t' as found in the header
};

// The largest file a question set may be.
inline constexpr std::size_t kMaxSetFileBytes = 1 << 20;

// Reads and checks a whole question set from the bytes of a spreadsheet's CSV or TSV file. Every
// fault is reported, each with its line and column; a set is returned only if there is none.
SetReading ReadQuestionSet(std::string_view bytes, std::string name);

// The same from a file, read once; the name of the set is the file's name.
SetReading ReadQuestionSetFile(const std::filesystem::path& path);

// The set as a CSV file in the same format: UTF-8 with a byte-order mark, semicolons, CR LF line
// ends and the Hungarian column names, as the spreadsheets of a Hungarian desktop read it.
std::string WriteQuestionSet(const QuestionSet& set);

}  // namespace tallerion

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "questions/question_set.h"

namespace tallerion {

// One fault (or warning) of a question-set file. The reader names what is wrong and where, as a
// spreadsheet shows it; the words of the report, in the player's language, are the application's.
struct SetFault {
  enum class Kind {
    NoFile,            // there is nothing at the path
    NotAFile,          // a folder, or anything else that is not a plain file
    Unreadable,        // values: the system's reason
    TooLarge,          // values: size in bytes, the limit in MiB, the limit in bytes
    Utf16,             // saved as UTF-16 ("Unicode text")
    NotText,           // neither text nor a workbook: a binary file of another kind
    Empty,             // nothing in it
    NoQuestions,       // a header and nothing else
    NotUtf8,           // values: the first byte that is not UTF-8, as two hex digits
    UnreadableText,    // neither UTF-8 nor Windows-1250 reads the text
    Quotes,            // a stray quotation mark or an unclosed quoted cell
    UnknownColumn,     //
    RepeatedColumn,    //
    MissingColumn,     // values: the Hungarian name, the English name (empty for A..D)
    CellCount,         // values: cells found, cells the header names
    ErrorValue,        // values: the spreadsheet's error value, as the cell holds it
    BadLevel,          // values: the cell, the lowest level, the highest level
    LevelFull,         // values: level, the most questions a level may have
    LevelEmpty,        // values: level
    BadLetter,         // values: the cell
    EmptyCell,         //
    EqualOptions,      // the other cell is `other`
    TooLong,           // values: characters, characters that fit, the text that fits
    ControlCharacter,  // values: code point as U+XXXX
    DateLike,          // a warning; values: the cell
    WorkbookDamaged,   // a workbook cut short or broken
    NotAWorkbook,      // a zip archive without a workbook's parts
    Encrypted,         // a workbook saved with a password
    OldWorkbook,       // the old binary .xls format
    PartTooLarge,      // values: the limit in MiB; a part of the workbook unpacks past it
    Declarations,      // the workbook's XML declares a document type or entities
    SheetTooLarge      // values: the most cells read; the first sheet holds more
  };
  // A cell of the sheet: its column (0 for A) and the header's name of that column as written,
  // empty where the header is not known.
  struct Cell {
    int column = 0;
    std::string header = {};
    friend bool operator==(const Cell&, const Cell&) = default;
  };
  Kind kind;
  int row = 0;                     // the spreadsheet's row, from 1; 0 for the whole file
  std::optional<Cell> cell = {};   // the cell in that row, if the fault is about one
  std::optional<Cell> other = {};  // the second cell of a fault between two (EqualOptions)
  std::vector<std::string> values = {};
  friend bool operator==(const SetFault&, const SetFault&) = default;
};

struct SetReading {
  std::optional<QuestionSet> set;  // only when there is no fault
  std::vector<SetFault> faults;
  // What a spreadsheet may have done to the text (DateLike); a warning never stops a set.
  std::vector<SetFault> warnings;
  bool windows_1250 = false;  // the file was not UTF-8 and was read as Windows-1250
};

// The largest file a question set may be.
inline constexpr std::size_t kMaxSetFileBytes = 1 << 20;

// A byte as two hexadecimal digits, "E9".
std::string HexByte(unsigned char byte);

// A cell's address as a spreadsheet shows it: column letters (A..Z, AA..) and row, "D9".
std::string CellAddress(int column, int row);

}  // namespace tallerion

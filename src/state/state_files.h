#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/state_value.h"

namespace tallerion {

// What WriteStateFile puts into a file: a text as it stands, or a number between blanks.
struct StateRecord {
  enum class Kind { Text, Number };
  Kind kind = Kind::Text;
  std::string text;
  long long number = 0;

  static StateRecord OfText(std::string t) { return {Kind::Text, std::move(t), 0}; }
  static StateRecord OfNumber(long long n) { return {Kind::Number, {}, n}; }
};

// The exact bytes of a one-record file, CR LF included.
std::string FormatRecord(const StateRecord& record);

// The state files of a game, in one directory (the game's working directory). Every operation
// opens, uses and closes its file before it returns and reports failure instead of throwing:
// a guarded call site skips on failure, an unguarded one takes a failed read as empty and
// passes over a failed write or delete.
class StateFiles {
 public:
  explicit StateFiles(std::filesystem::path directory);

  // The twelve names; exit and reset code refer to them by name, never to other files.
  static const std::vector<std::string_view>& AllNames();

  bool WriteStateFile(std::string_view name, const StateRecord& record) const;
  bool WriteStateFile(std::string_view name, std::string_view text) const;
  // Writes each text as a whole line, CR LF after each: the audience poll's scratch files.
  bool WriteStateLines(std::string_view name, const std::vector<std::string>& lines) const;
  std::optional<StateValue> ReadStateFile(std::string_view name) const;
  std::optional<std::vector<std::string>> ReadStateLines(std::string_view name,
                                                         std::size_t count) const;
  // Reads the whole first line as one text, blanks and commas included.
  std::optional<std::string> ReadStateLine(std::string_view name) const;
  bool DeleteStateFile(std::string_view name) const;

  const std::filesystem::path& directory() const { return directory_; }

  // Makes chosen operations fail as a broken disk or a locked-down folder would, whoever runs
  // the game (permissions do not stop root): for the fault-injection tests. By default nothing
  // fails.
  enum class Operation { Read, Write, Delete };
  using FaultPlan = std::function<bool(Operation, std::string_view name)>;
  void InjectFaults(FaultPlan plan) { faults_ = std::move(plan); }

 private:
  bool Faulty(Operation operation, std::string_view name) const {
    return faults_ && faults_(operation, name);
  }
  bool WriteBytes(std::string_view name, const std::string& bytes) const;
  std::optional<std::string> ReadContents(std::string_view name) const;
  std::filesystem::path PathOf(std::string_view name) const;

  std::filesystem::path directory_;
  FaultPlan faults_;
};

}  // namespace tallerion

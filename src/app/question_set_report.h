#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/messages.h"
#include "questions/question_set_reader.h"

namespace tallerion {

// One fault or warning in words, where it is as a spreadsheet shows it, then what is wrong:
// "D9 (B answer): the cell is empty", "row 3: ...", or the whole file's fault alone.
std::string DescribeFault(const SetFault& fault, Language language);

// What to say about a set even when it can be played: how its text was read if it was not UTF-8,
// then each warning.
std::vector<std::string> SetNotes(const SetReading& reading, Language language);

// The report on a reading, one line each: how the text was read if it was not UTF-8, the first
// `shown_faults` faults and how many more there are, the first `shown_warnings` warnings and how
// many more there are, then the verdict. Every one unless told otherwise.
std::vector<std::string> SetReport(
    const SetReading& reading, Language language,
    std::size_t shown_faults = std::numeric_limits<std::size_t>::max(),
    std::size_t shown_warnings = std::numeric_limits<std::size_t>::max());

// The report for a place of limited room, such as a notice on a screen: as many faults as `fits`
// takes, then as many warnings, each list ending in how many more there are. `fits` is asked
// about whole reports, shorter ones first; with no room at all, no fault or warning is listed.
std::vector<std::string> FittingSetReport(
    const SetReading& reading, Language language,
    const std::function<bool(const std::vector<std::string>&)>& fits);

// A file's name as a line of text can show it: bytes that are not UTF-8 and control characters
// become '?'.
std::string DisplayName(const std::filesystem::path& path);

}  // namespace tallerion

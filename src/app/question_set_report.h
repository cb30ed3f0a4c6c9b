#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "app/messages.h"
#include "questions/question_set_reader.h"

namespace tallerion {

// One fault in words: where it is (line and column) and what is wrong.
std::string DescribeFault(const SetFault& fault, Language language);

// The report on a reading, one line each: how the text was read if it was not UTF-8, then the
// first `shown` faults and how many more there are, then the verdict.
std::vector<std::string> SetReport(const SetReading& reading, Language language, std::size_t shown);

// How many faults a report lists before it only counts the rest.
inline constexpr std::size_t kReportedFaults = 20;

// A file's name as a line of text can show it: bytes that are not UTF-8 and control characters
// become '?'.
std::string DisplayName(const std::filesystem::path& path);

}  // namespace tallerion

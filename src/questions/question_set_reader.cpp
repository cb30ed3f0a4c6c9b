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

#include "questions/csv_grid.h"

namespace tallerion {

namespace {

using Kind = SetFault::Kind;

}  // namespace

SetReading ReadQuestionSet(std::string_view bytes, std::string name) {
  return CheckQuestionSet(ReadCsvGrid(bytes), std::move(name));
}

SetReading ReadQuestionSetFile(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  SetReading refused;
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    refused.faults.push_back({.kind = Kind::NoFile});
    return refused;
  }
  if (!error && status.type() != std::filesystem::file_type::regular) {
    refused.faults.push_back({.kind = Kind::NotAFile});
    return refused;
  }
  std::ifstream in(path, std::ios::binary);
  if (error || !in) {
    const std::error_code reason = error ? error : std::error_code(errno, std::generic_category());
    refused.faults.push_back({.kind = Kind::Unreadable, .values = {reason.message()}});
    return refused;
  }
  // Read once, and never more than one byte past the limit, whatever the file grows to.
  std::string bytes(kMaxSetFileBytes + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) {
    refused.faults.push_back({.kind = Kind::Unreadable, .values = {std::strerror(errno)}});
    return refused;
  }
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (bytes.size() > kMaxSetFileBytes) {
    const auto size = std::filesystem::file_size(path, error);
    refused.faults.push_back(
        {.kind = Kind::TooLarge,
         .values = {std::to_string(error ? bytes.size() : size),
                    std::to_string(kMaxSetFileBytes >> 20), std::to_string(kMaxSetFileBytes)}});
    return refused;
  }
  return ReadQuestionSet(bytes, name);
}

}  // namespace tallerion

#include "state/state_files.h"

#include <fstream>
#include <system_error>

#include "state/field_reader.h"

namespace tallerion {

namespace {

// A state file is a line or a few; anything far larger is not ours, and is read only this far.
constexpr std::streamsize kMaxRead = 64 * 1024;

bool IsNameOfOurs(std::string_view name) {
  // Fixed names only: never a path that could reach outside the directory.
  return !name.empty() && name.find('/') == std::string_view::npos && name != "." && name != "..";
}

}  // namespace

std::string FormatRecord(const StateRecord& record) {
  if (record.kind == StateRecord::Kind::Text)
    return record.text + "\r\n";
  const long long n = record.number;
  // A minus sign takes the place of the leading blank.
  std::string digits = std::to_string(n < 0 ? -n : n);
  return (n < 0 ? "-" : " ") + digits + " \r\n";
}

StateFiles::StateFiles(std::filesystem::path directory) : directory_(std::move(directory)) {}

const std::vector<std::string_view>& StateFiles::AllNames() {
  static const std::vector<std::string_view> names{
      "tart.ker",  "jovalasz.xxx", "name.szl",  "volt.hlp", "hoho.hel", "hoho1.hel",
      "hoho2.hel", "hoho3.hel",    "hohoh.hel", "kozi.yyy", "xxx.xxx",  "xyx.xxx"};
  return names;
}

std::filesystem::path StateFiles::PathOf(std::string_view name) const {
  return directory_ / std::filesystem::path(std::string(name));
}

bool StateFiles::WriteBytes(std::string_view name, const std::string& bytes) const {
  if (!IsNameOfOurs(name) || Faulty(Operation::Write, name))
    return false;
  std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
  if (!out)
    return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

bool StateFiles::WriteStateFile(std::string_view name, const StateRecord& record) const {
  return WriteBytes(name, FormatRecord(record));
}

bool StateFiles::WriteStateFile(std::string_view name, std::string_view text) const {
  return WriteStateFile(name, StateRecord::OfText(std::string(text)));
}

bool StateFiles::WriteStateLines(std::string_view name,
                                 const std::vector<std::string>& lines) const {
  std::string bytes;
  for (const std::string& line : lines)
    bytes += line + "\r\n";
  return WriteBytes(name, bytes);
}

std::optional<std::string> StateFiles::ReadContents(std::string_view name) const {
  if (!IsNameOfOurs(name) || Faulty(Operation::Read, name))
    return std::nullopt;
  std::error_code error;
  const auto path = PathOf(name);
  if (!std::filesystem::is_regular_file(path, error))
    return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return std::nullopt;
  std::string contents(static_cast<std::size_t>(kMaxRead), '\0');
  in.read(contents.data(), kMaxRead);
  if (in.bad())
    return std::nullopt;
  contents.resize(static_cast<std::size_t>(in.gcount()));
  return contents;
}

std::optional<StateValue> StateFiles::ReadStateFile(std::string_view name) const {
  const auto contents = ReadContents(name);
  if (!contents)
    return std::nullopt;
  const auto lines = SplitLines(*contents);
  if (lines.empty())
    return std::nullopt;  // no line at all: end of file
  return ReadField(lines.front());
}

std::optional<std::vector<std::string>> StateFiles::ReadStateLines(std::string_view name,
                                                                   std::size_t count) const {
  const auto contents = ReadContents(name);
  if (!contents)
    return std::nullopt;
  auto lines = SplitLines(*contents);
  if (lines.size() < count)
    return std::nullopt;  // end of file before the last line
  lines.resize(count);
  return lines;
}

std::optional<std::string> StateFiles::ReadStateLine(std::string_view name) const {
  auto lines = ReadStateLines(name, 1);
  if (!lines)
    return std::nullopt;
  return std::move(lines->front());
}

bool StateFiles::DeleteStateFile(std::string_view name) const {
  if (!IsNameOfOurs(name) || Faulty(Operation::Delete, name))
    return false;
  std::error_code error;
  const auto path = PathOf(name);
  // Only a file is ours to remove; a directory of that name stays, whatever it holds.
  const auto status = std::filesystem::symlink_status(path, error);
  if (error || !(std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status))) {
    return false;
  }
  return std::filesystem::remove(path, error) && !error;
}

}  // namespace tallerion

#include "app/messages.h"

#include <libintl.h>

#include <clocale>
#include <system_error>

#include "app/hungarian_catalogue.h"

namespace tallerion {

namespace {

constexpr const char* kDomain = "tallerion";

}  // namespace

void SetUpMessages(const std::filesystem::path& locale_folder) {
  std::setlocale(LC_MESSAGES, "");
  bindtextdomain(kDomain, locale_folder.c_str());
  // The catalogue's UTF-8 reaches the terminal as it is, whatever LC_CTYPE says.
  bind_textdomain_codeset(kDomain, "UTF-8");
}

const char* Tr(const char* message) {
  return dgettext(kDomain, message);
}

std::string Tr(const char* message, std::initializer_list<std::string_view> values) {
  return Tr(message, values, Language::Player);
}

std::string Tr(const char* message, std::initializer_list<std::string_view> values,
               Language language) {
  const std::string_view pattern =
      language == Language::Hungarian ? HungarianText(message) : std::string_view(Tr(message));
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool placeholder = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '1' &&
                             pattern[i + 1] <= '9' && pattern[i + 2] == '}';
    const std::size_t index = placeholder ? std::size_t(pattern[i + 1] - '1') : values.size();
    if (index < values.size()) {
      text += values.begin()[index];
      i += 2;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

std::filesystem::path FindLocaleFolder(const std::filesystem::path& program) {
  std::error_code error;
  const std::filesystem::path beside = program.parent_path() / "locale";
  if (std::filesystem::is_directory(beside, error))
    return beside;
  return (program.parent_path().parent_path() / "share" / "locale").lexically_normal();
}

}  // namespace tallerion

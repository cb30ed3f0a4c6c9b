#include "app/messages.h"

#include <libintl.h>

#include <langinfo.h>

#include <clocale>
#include <cstring>
#include <system_error>

#include "app/hungarian_catalogue.h"

namespace tallerion {

namespace {

constexpr const char* kDomain = "tallerion";

// gettext passes over LANGUAGE while a category is the plain "C" or "POSIX" locale, and a
// name the system does not have leaves the category there too; C.UTF-8 keeps English and lets
// LANGUAGE=hu speak Hungarian.
void SetLocaleOrCUtf8(int category) {
  const char* name = std::setlocale(category, "");
  if (name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0)
    std::setlocale(category, "C.UTF-8");
}

}  // namespace

void SetUpMessages(const std::filesystem::path& locale_folder) {
  SetLocaleOrCUtf8(LC_MESSAGES);
  // The system's own texts (strerror) are converted to LC_CTYPE's character set; anything but
  // UTF-8 would turn their accented letters into '?'.
  SetLocaleOrCUtf8(LC_CTYPE);
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
    std::setlocale(LC_CTYPE, "C.UTF-8");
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

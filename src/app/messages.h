#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tallerion {

// Command-line and report messages are written in English in the source and translated through
// gettext's catalogue for the player's locale (po/hu.po). The screens are Hungarian whatever the
// locale, so they never go through here.

// Takes the message language from the environment and binds the catalogue found in this folder.
// Only LC_MESSAGES and LC_CTYPE (as UTF-8) are taken from the locale: numbers in the state files
// must not change form.
void SetUpMessages(const std::filesystem::path& locale_folder);

// The message in the player's language; the English text itself without a catalogue.
const char* Tr(const char* message);

// The message with {1}, {2}, ... replaced by the values in order; a translation may reorder them.
std::string Tr(const char* message, std::initializer_list<std::string_view> values);

// Whose language a message is in: the player's locale (the command line), or Hungarian whatever
// the locale (a report shown on a screen).
enum class Language { Player, Hungarian };
std::string Tr(const char* message, std::initializer_list<std::string_view> values,
               Language language);

// Where the catalogues lie for the program at this path: locale/ beside it in the build tree,
// <prefix>/share/locale once installed (from bin/ and from games/ alike).
std::filesystem::path FindLocaleFolder(const std::filesystem::path& program);

}  // namespace tallerion

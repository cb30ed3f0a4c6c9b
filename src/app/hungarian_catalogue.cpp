#include "app/hungarian_catalogue.h"

#include <cstdint>
#include <cstring>
#include <span>

namespace tallerion {

// The bytes of hu.mo, generated at build time.
std::span<const unsigned char> HungarianCatalogueBytes();

namespace {

constexpr std::uint32_t kMagic = 0x950412de;

std::uint32_t Word(std::span<const unsigned char> bytes, std::size_t offset) {
  std::uint32_t word = 0;
  if (offset + 4 <= bytes.size())
    std::memcpy(&word, bytes.data() + offset, 4);
  return word;
}

// The string that the table entry at this offset points to, or nothing if it lies outside.
std::string_view Entry(std::span<const unsigned char> bytes, std::size_t offset) {
  const std::size_t length = Word(bytes, offset);
  const std::size_t start = Word(bytes, offset + 4);
  if (start > bytes.size() || length > bytes.size() - start)
    return {};
  return {reinterpret_cast<const char*>(bytes.data() + start), length};
}

}  // namespace

std::string_view HungarianText(std::string_view message) {
  const auto bytes = HungarianCatalogueBytes();
  if (Word(bytes, 0) != kMagic)
    return message;
  const std::uint32_t count = Word(bytes, 8);
  const std::uint32_t originals = Word(bytes, 12);
  const std::uint32_t translations = Word(bytes, 16);
  for (std::uint32_t i = 0; i < count; ++i) {
    if (Entry(bytes, originals + 8 * i) == message) {
      const std::string_view translated = Entry(bytes, translations + 8 * i);
      return translated.empty() ? message : translated;
    }
  }
  return message;
}

}  // namespace tallerion

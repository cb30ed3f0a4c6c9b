#include "toolkit/utf8_edit.h"

namespace tallerion {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

unsigned char ByteAt(std::string_view text, std::size_t i) {
  return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
}

// Length of the well-formed sequence at text[i], or 0 if none starts there. The ranges of the
// second byte rule out overlong forms, surrogates and values above U+10FFFF.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const unsigned char lead = ByteAt(text, i);
  if (lead < 0x80)
    return 1;
  std::size_t length = 0;
  unsigned char lo = 0x80;
  unsigned char hi = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    lo = lead == 0xE0 ? 0xA0 : 0x80;
    hi = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    lo = lead == 0xF0 ? 0x90 : 0x80;
    hi = lead == 0xF4 ? 0x8F : 0xBF;
  } else {
    return 0;
  }
  const unsigned char second = ByteAt(text, i + 1);
  if (second < lo || second > hi)
    return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (!IsContinuation(ByteAt(text, i + k)))
      return 0;
  }
  return length;
}

bool IsLineBreak(std::string_view sequence) {
  return sequence == "\n" || sequence == "\r" || sequence == "\v" || sequence == "\f" ||
         sequence == "\xC2\x85" || sequence == "\xE2\x80\xA8" || sequence == "\xE2\x80\xA9";
}

}  // namespace

std::size_t NextCharacter(std::string_view text, std::size_t offset) {
  if (offset >= text.size())
    return text.size();
  ++offset;
  while (offset < text.size() && IsContinuation(ByteAt(text, offset)))
    ++offset;
  return offset;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t offset) {
  if (offset == 0)
    return 0;
  if (offset > text.size())
    return text.size();
  --offset;
  while (offset > 0 && IsContinuation(ByteAt(text, offset)))
    --offset;
  return offset;
}

std::string OneLineText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t length = SequenceLength(text, i);
    if (length == 0) {
      out += kReplacement;
      ++i;
      continue;
    }
    const std::string_view sequence = text.substr(i, length);
    i += length;
    if (sequence == "\r" && ByteAt(text, i) == '\n')
      ++i;  // CR LF is one break
    if (IsLineBreak(sequence)) {
      out += ' ';
    } else if (sequence != std::string_view("\0", 1)) {
      out += sequence;
    }
  }
  return out;
}

}  // namespace tallerion

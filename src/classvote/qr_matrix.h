#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tallerion::classvote {

// A QR code's modules, row by row: `size` x `size`, 1 for a dark module. Empty when the text
// cannot be encoded.
struct QrMatrix {
  int size = 0;
  std::vector<std::uint8_t> dark;
};

// The QR code of a text (an address), at medium error correction so a projector's glare or a
// shaky phone still reads it.
QrMatrix MakeQrMatrix(std::string_view text);

}  // namespace tallerion::classvote

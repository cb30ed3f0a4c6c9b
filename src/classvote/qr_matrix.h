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

// The QR code of a text (an address), at the lowest error correction: a screen shows it clean,
// and its fewer modules leave each one more pixels in the game screen's narrow band.
QrMatrix MakeQrMatrix(std::string_view text);

}  // namespace tallerion::classvote

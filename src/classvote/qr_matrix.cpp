#include "classvote/qr_matrix.h"

#include <qrencode.h>

#include <memory>
#include <string>

namespace tallerion::classvote {

QrMatrix MakeQrMatrix(std::string_view text) {
  const std::string copy(text);
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeString8bit(copy.c_str(), 0, QR_ECLEVEL_L), QRcode_free);
  QrMatrix matrix;
  if (!code)
    return matrix;
  matrix.size = code->width;
  const std::size_t count = static_cast<std::size_t>(code->width) * code->width;
  matrix.dark.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    matrix.dark.push_back(code->data[i] & 1);
  return matrix;
}

}  // namespace tallerion::classvote

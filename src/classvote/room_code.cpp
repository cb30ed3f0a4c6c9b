#include "classvote/room_code.h"

#include <array>
#include <random>
#include <string_view>

namespace tallerion::classvote {

namespace {

constexpr std::string_view kCodeLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr int kCodeLength = 6;

}  // namespace

std::string MakeRoomCode() {
  std::random_device device;
  std::uniform_int_distribution<std::size_t> pick(0, kCodeLetters.size() - 1);
  std::string code;
  for (int i = 0; i < kCodeLength; ++i)
    code += kCodeLetters[pick(device)];
  return code;
}

std::string MakePhoneId() {
  // random_device reads the kernel's generator: ids cannot be guessed from one another.
  std::random_device device;
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string id;
  for (int word = 0; word < 4; ++word) {
    std::uint32_t bits = device();
    for (int nibble = 0; nibble < 8; ++nibble, bits >>= 4)
      id += kHex[bits & 0xF];
  }
  return id;
}

}  // namespace tallerion::classvote

// libFuzzer target for the state-file readers: any bytes a file may hold must give a value,
// never a crash, a hang or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "state/field_reader.h"
#include "state/state_value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallerion;
  const std::string_view contents(reinterpret_cast<const char*>(data), size);
  const auto lines = SplitLines(contents);
  std::size_t total = 0;
  for (const auto& line : lines)
    total += line.size();
  if (total > size)
    __builtin_trap();  // lines never hold more than the file
  if (!lines.empty()) {
    const StateValue value = ReadField(lines.front());
    (void)value.AsText();
    (void)value.AsNumber();
    (void)value.Equals(1);
  }
  (void)ParseDecimal(contents);
  return 0;
}

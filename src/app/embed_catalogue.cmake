# Writes the bytes of a compiled catalogue (INPUT) as a C++ source (OUTPUT).
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUTPUT} "// Generated from po/hu.po at build time.
#include <span>
namespace tallerion {
namespace {
constexpr unsigned char kBytes[] = {${bytes}};
}  // namespace
std::span<const unsigned char> HungarianCatalogueBytes() { return kBytes; }
}  // namespace tallerion
")

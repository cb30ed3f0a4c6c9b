#include "questions/windows_1250.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace tallerion {

namespace {

// One conversion descriptor, closed when it goes.
class Converter {
 public:
  Converter() : cd_(iconv_open("UTF-8", "WINDOWS-1250")) {
    if (cd_ == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error("iconv cannot convert from Windows-1250");
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

}  // namespace

std::variant<std::string, std::size_t> Windows1250ToUtf8(std::string_view bytes) {
  const Converter converter;
  // Every byte becomes at most three in UTF-8.
  std::string out(bytes.size() * 3, '\0');
  char* in = const_cast<char*>(bytes.data());
  std::size_t in_left = bytes.size();
  char* to = out.data();
  std::size_t out_left = out.size();
  if (iconv(converter.get(), &in, &in_left, &to, &out_left) == static_cast<std::size_t>(-1))
    return static_cast<std::size_t>(in - bytes.data());
  out.resize(out.size() - out_left);
  return out;
}

}  // namespace tallerion

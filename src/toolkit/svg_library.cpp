#include "toolkit/svg_library.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>

#include "toolkit/library_symbol.h"

namespace tallerion {

namespace {

SvgLibrary Open() {
  SvgLibrary svg;
  // Never closed: handles and the types it registers live as long as the program.
  void* library = dlopen(TALLERION_RSVG_SONAME, RTLD_NOW | RTLD_LOCAL);
  const guint* major = nullptr;
  const guint* minor = nullptr;
  const guint* micro = nullptr;
  if (library == nullptr ||
      !FindSymbol(library, "rsvg_handle_new_from_stream_sync", svg.new_from_stream_sync) ||
      !FindSymbol(library, "rsvg_handle_get_intrinsic_size_in_pixels",
                  svg.intrinsic_size_in_pixels) ||
      !FindSymbol(library, "rsvg_handle_render_document", svg.render_document) ||
      !FindSymbol(library, "rsvg_major_version", major) ||
      !FindSymbol(library, "rsvg_minor_version", minor) ||
      !FindSymbol(library, "rsvg_micro_version", micro)) {
    const char* error = dlerror();
    std::cerr << "tallerion: cannot open " << TALLERION_RSVG_SONAME << " to draw the pictures"
              << (error != nullptr ? std::string(": ") + error : std::string()) << '\n';
    return {};
  }
  svg.version =
      std::to_string(*major) + "." + std::to_string(*minor) + "." + std::to_string(*micro);
  return svg;
}

}  // namespace

const SvgLibrary* OpenSvgLibrary() {
  static std::once_flag once;
  static SvgLibrary svg;
  std::call_once(once, [] { svg = Open(); });
  return svg.render_document != nullptr ? &svg : nullptr;
}

std::string SvgRendererIdentity() {
  const std::string cairo = std::string(" cairo ") + cairo_version_string();
  // Where the dynamic loader would look first, the file cannot be known without loading it.
  const char* search = std::getenv("LD_LIBRARY_PATH");
  const std::filesystem::path file =
      std::filesystem::path(TALLERION_RSVG_LIBDIR) / TALLERION_RSVG_SONAME;
  std::error_code error;
  const std::filesystem::path real = std::filesystem::canonical(file, error);
  struct stat info {};
  if ((search == nullptr || *search == '\0') && !error && stat(real.c_str(), &info) == 0) {
    return real.filename().string() + " " + std::to_string(info.st_size) + " " +
           std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec) + " " +
           std::to_string(info.st_ino) + cairo;
  }
  const SvgLibrary* svg = OpenSvgLibrary();
  return "librsvg " + (svg != nullptr ? svg->version : std::string("none")) + cairo;
}

}  // namespace tallerion

#include "questions/workbook_libraries.h"

#include <dlfcn.h>

#include <mutex>

#include "toolkit/library_symbol.h"

namespace tallerion {

namespace {

struct Opened {
  std::once_flag zip_once;
  std::once_flag xlsx_once;
  ZipLibrary zip;
  XlsxLibrary xlsx;
  bool zip_open = false;
  bool xlsx_open = false;
  std::mutex mutex;
  std::string error;
};

Opened& Libraries() {
  static Opened opened;
  return opened;
}

// Never closed: what they hand out lives as long as the program.
void* Load(const char* soname) {
  void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* why = dlerror();
    const std::lock_guard lock(Libraries().mutex);
    Libraries().error = why != nullptr ? why : soname;
  }
  return library;
}

void Missing(const char* soname, const char* name) {
  const std::lock_guard lock(Libraries().mutex);
  Libraries().error = std::string(soname) + ": " + name;
}

bool OpenZip(ZipLibrary& z) {
  void* l = Load(TALLERION_LIBZIP_SONAME);
  if (l == nullptr)
    return false;
  const bool found = FindSymbol(l, "zip_error_init", z.error_init) &&
                     FindSymbol(l, "zip_error_fini", z.error_fini) &&
                     FindSymbol(l, "zip_source_buffer_create", z.source_buffer_create) &&
                     FindSymbol(l, "zip_source_free", z.source_free) &&
                     FindSymbol(l, "zip_open_from_source", z.open_from_source) &&
                     FindSymbol(l, "zip_discard", z.discard) &&
                     FindSymbol(l, "zip_name_locate", z.name_locate) &&
                     FindSymbol(l, "zip_stat_init", z.stat_init) &&
                     FindSymbol(l, "zip_stat_index", z.stat_index) &&
                     FindSymbol(l, "zip_fopen_index", z.fopen_index) &&
                     FindSymbol(l, "zip_fread", z.fread) && FindSymbol(l, "zip_fclose", z.fclose);
  if (!found)
    Missing(TALLERION_LIBZIP_SONAME, "a function is missing");
  return found;
}

bool OpenXlsx(XlsxLibrary& x) {
  void* l = Load(TALLERION_XLSXWRITER_SONAME);
  if (l == nullptr)
    return false;
  const bool found = FindSymbol(l, "workbook_new", x.new_workbook) &&
                     FindSymbol(l, "workbook_set_properties", x.set_properties) &&
                     FindSymbol(l, "workbook_add_worksheet", x.add_worksheet) &&
                     FindSymbol(l, "workbook_add_format", x.add_format) &&
                     FindSymbol(l, "workbook_close", x.close_workbook) &&
                     FindSymbol(l, "format_set_num_format", x.set_num_format) &&
                     FindSymbol(l, "format_set_text_wrap", x.set_text_wrap) &&
                     FindSymbol(l, "format_set_align", x.set_align) &&
                     FindSymbol(l, "format_set_bold", x.set_bold) &&
                     FindSymbol(l, "worksheet_set_column", x.set_column) &&
                     FindSymbol(l, "worksheet_write_string", x.write_string) &&
                     FindSymbol(l, "worksheet_freeze_panes", x.freeze_panes) &&
                     FindSymbol(l, "worksheet_data_validation_range", x.data_validation_range) &&
                     FindSymbol(l, "lxw_strerror", x.strerror);
  if (!found)
    Missing(TALLERION_XLSXWRITER_SONAME, "a function is missing");
  return found;
}

}  // namespace

const ZipLibrary* OpenZipLibrary() {
  Opened& opened = Libraries();
  std::call_once(opened.zip_once, [&opened] { opened.zip_open = OpenZip(opened.zip); });
  return opened.zip_open ? &opened.zip : nullptr;
}

const XlsxLibrary* OpenXlsxLibrary() {
  Opened& opened = Libraries();
  std::call_once(opened.xlsx_once, [&opened] { opened.xlsx_open = OpenXlsx(opened.xlsx); });
  return opened.xlsx_open ? &opened.xlsx : nullptr;
}

std::string LibraryError() {
  const std::lock_guard lock(Libraries().mutex);
  return Libraries().error;
}

}  // namespace tallerion

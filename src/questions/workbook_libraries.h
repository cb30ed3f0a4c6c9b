#pragma once

#include <xlsxwriter.h>
#include <zip.h>

#include <string>

namespace tallerion {

// libzip and libxlsxwriter, opened the first time a workbook is read or written rather than
// linked: they bring OpenSSL, megabytes that every game would map and relocate at its start
// while only a teacher's own set ever needs them.
struct ZipLibrary {
  decltype(&zip_error_init) error_init = nullptr;
  decltype(&zip_error_fini) error_fini = nullptr;
  decltype(&zip_source_buffer_create) source_buffer_create = nullptr;
  decltype(&zip_source_free) source_free = nullptr;
  decltype(&zip_open_from_source) open_from_source = nullptr;
  decltype(&zip_discard) discard = nullptr;
  decltype(&zip_name_locate) name_locate = nullptr;
  decltype(&zip_stat_init) stat_init = nullptr;
  decltype(&zip_stat_index) stat_index = nullptr;
  decltype(&zip_fopen_index) fopen_index = nullptr;
  decltype(&zip_fread) fread = nullptr;
  decltype(&zip_fclose) fclose = nullptr;
};

struct XlsxLibrary {
  decltype(&workbook_new) new_workbook = nullptr;
  decltype(&workbook_set_properties) set_properties = nullptr;
  decltype(&workbook_add_worksheet) add_worksheet = nullptr;
  decltype(&workbook_add_format) add_format = nullptr;
  decltype(&workbook_close) close_workbook = nullptr;
  decltype(&format_set_num_format) set_num_format = nullptr;
  decltype(&format_set_text_wrap) set_text_wrap = nullptr;
  decltype(&format_set_align) set_align = nullptr;
  decltype(&format_set_bold) set_bold = nullptr;
  decltype(&worksheet_set_column) set_column = nullptr;
  decltype(&worksheet_write_string) write_string = nullptr;
  decltype(&worksheet_freeze_panes) freeze_panes = nullptr;
  decltype(&worksheet_data_validation_range) data_validation_range = nullptr;
  decltype(&lxw_strerror) strerror = nullptr;
};

// Each library, opened once; nullptr if it cannot be had, and then LibraryError() says why.
const ZipLibrary* OpenZipLibrary();
const XlsxLibrary* OpenXlsxLibrary();

// Why a library could not be opened: its name and the loader's words, or nothing when both
// opened.
std::string LibraryError();

}  // namespace tallerion

#include "questions/workbook_archive.h"

#include <zip.h>

namespace tallerion {

void WorkbookArchive::Closer::operator()(zip* archive) const {
  zip_discard(archive);
}

std::variant<WorkbookArchive, WorkbookProblem> WorkbookArchive::Open(std::string_view bytes) {
  zip_error_t error;
  zip_error_init(&error);
  // The source only borrows the bytes (freep 0); they outlive the archive in every caller.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (source == nullptr) {
    zip_error_fini(&error);
    return WorkbookProblem::Damaged;
  }
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  zip_error_fini(&error);
  if (archive == nullptr) {
    zip_source_free(source);
    return WorkbookProblem::Damaged;
  }
  return WorkbookArchive(archive);
}

bool WorkbookArchive::Has(const std::string& name) const {
  return zip_name_locate(archive_.get(), name.c_str(), 0) >= 0;
}

std::variant<std::string, WorkbookProblem> WorkbookArchive::Read(const std::string& name) const {
  const zip_int64_t index = zip_name_locate(archive_.get(), name.c_str(), 0);
  if (index < 0)
    return WorkbookProblem::Damaged;
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive_.get(), static_cast<zip_uint64_t>(index), 0, &stat) == 0 &&
      (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE) {
    return WorkbookProblem::Encrypted;
  }
  std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
      zip_fopen_index(archive_.get(), static_cast<zip_uint64_t>(index), 0), zip_fclose);
  if (!file)
    return WorkbookProblem::Damaged;
  // Read in pieces up to one byte past the bound: the sizes in the archive may lie.
  std::string part;
  char piece[1 << 16];
  while (true) {
    const zip_int64_t got = zip_fread(file.get(), piece, sizeof piece);
    if (got < 0)
      return WorkbookProblem::Damaged;
    if (got == 0)
      break;
    if (part.size() + static_cast<std::size_t>(got) > kMaxWorkbookPartBytes)
      return WorkbookProblem::PartTooLarge;
    part.append(piece, static_cast<std::size_t>(got));
  }
  return part;
}

}  // namespace tallerion

#include "questions/workbook_archive.h"

#include "questions/workbook_libraries.h"

namespace tallerion {

// An archive exists only once the library is open.
void WorkbookArchive::Closer::operator()(zip* archive) const {
  OpenZipLibrary()->discard(archive);
}

std::variant<WorkbookArchive, WorkbookProblem> WorkbookArchive::Open(std::string_view bytes) {
  const ZipLibrary* z = OpenZipLibrary();
  if (z == nullptr)
    return WorkbookProblem::NoReader;
  zip_error_t error;
  z->error_init(&error);
  // The source only borrows the bytes (freep 0); they outlive the archive in every caller.
  zip_source_t* source = z->source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (source == nullptr) {
    z->error_fini(&error);
    return WorkbookProblem::Damaged;
  }
  zip_t* archive = z->open_from_source(source, ZIP_RDONLY, &error);
  z->error_fini(&error);
  if (archive == nullptr) {
    z->source_free(source);
    return WorkbookProblem::Damaged;
  }
  return WorkbookArchive(archive);
}

bool WorkbookArchive::Has(const std::string& name) const {
  return OpenZipLibrary()->name_locate(archive_.get(), name.c_str(), 0) >= 0;
}

std::variant<std::string, WorkbookProblem> WorkbookArchive::Read(const std::string& name) const {
  const ZipLibrary* z = OpenZipLibrary();
  const zip_int64_t index = z->name_locate(archive_.get(), name.c_str(), 0);
  if (index < 0)
    return WorkbookProblem::Damaged;
  zip_stat_t stat;
  z->stat_init(&stat);
  if (z->stat_index(archive_.get(), static_cast<zip_uint64_t>(index), 0, &stat) == 0 &&
      (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE) {
    return WorkbookProblem::Encrypted;
  }
  std::unique_ptr<zip_file_t, decltype(z->fclose)> file(
      z->fopen_index(archive_.get(), static_cast<zip_uint64_t>(index), 0), z->fclose);
  if (!file)
    return WorkbookProblem::Damaged;
  // Read in pieces up to one byte past the bound: the sizes in the archive may lie.
  std::string part;
  char piece[1 << 16];
  while (true) {
    const zip_int64_t got = z->fread(file.get(), piece, sizeof piece);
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

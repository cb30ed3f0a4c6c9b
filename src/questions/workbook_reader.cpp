#include "questions/workbook_reader.h"

#include <variant>

#include "questions/ods_reader.h"
#include "questions/workbook_archive.h"
#include "questions/xlsx_reader.h"

namespace tallerion {

namespace {

constexpr std::string_view kOleSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

bool IsZip(std::string_view bytes) {
  return bytes.starts_with("PK\x03\x04") || bytes.starts_with("PK\x05\x06");
}

// Whether a stream of this name is listed in the compound file: its directory holds the names
// as UTF-16LE, NUL-padded.
bool HasStream(std::string_view bytes, std::string_view name) {
  std::string wide;
  for (const char c : name) {
    wide += c;
    wide += '\0';
  }
  wide += std::string(2, '\0');
  return bytes.find(wide) != std::string_view::npos;
}

SheetGrid Refused(WorkbookProblem problem) {
  SheetGrid grid;
  grid.problem = problem;
  return grid;
}

}  // namespace

bool LooksLikeWorkbook(std::string_view bytes) {
  return IsZip(bytes) || bytes.starts_with(kOleSignature);
}

bool LooksBinary(std::string_view bytes) {
  return bytes.find('\0') != std::string_view::npos;
}

SheetGrid ReadWorkbook(std::string_view bytes) {
  if (bytes.starts_with(kOleSignature)) {
    // Office keeps a workbook saved with a password as an encrypted package inside a compound
    // file; a compound file with a workbook stream is the old binary format.
    if (HasStream(bytes, "EncryptedPackage"))
      return Refused(WorkbookProblem::Encrypted);
    if (HasStream(bytes, "Workbook") || HasStream(bytes, "Book"))
      return Refused(WorkbookProblem::OldBinary);
    return Refused(WorkbookProblem::NotText);
  }
  if (!IsZip(bytes))
    return Refused(LooksBinary(bytes) ? WorkbookProblem::NotText : WorkbookProblem::NotAWorkbook);
  auto opened = WorkbookArchive::Open(bytes);
  if (const auto* problem = std::get_if<WorkbookProblem>(&opened))
    return Refused(*problem);
  const auto& archive = std::get<WorkbookArchive>(opened);
  if (IsOds(archive)) {
    // LibreOffice keeps an .ods saved with a password as a zip archive whose manifest tells how
    // each part is encrypted.
    const auto manifest = archive.Read("META-INF/manifest.xml");
    const auto* text = std::get_if<std::string>(&manifest);
    if (text != nullptr && text->find("encryption-data") != std::string::npos)
      return Refused(WorkbookProblem::Encrypted);
    return ReadOds(archive);
  }
  if (IsXlsx(archive))
    return ReadXlsx(archive);
  return Refused(WorkbookProblem::NotAWorkbook);
}

}  // namespace tallerion

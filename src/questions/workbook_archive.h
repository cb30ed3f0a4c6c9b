#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "questions/sheet_grid.h"

struct zip;

namespace tallerion {

// A workbook's zip archive, read with libzip from bytes in memory. Parts are unpacked whole but
// never past kMaxWorkbookPartBytes, whatever sizes the archive claims.
class WorkbookArchive {
 public:
  // The archive, or Damaged when the bytes are not a readable zip archive.
  static std::variant<WorkbookArchive, WorkbookProblem> Open(std::string_view bytes);

  bool Has(const std::string& name) const;
  // The part's bytes, or why it cannot be had: Damaged (missing, or failing its checksum),
  // Encrypted, or PartTooLarge.
  std::variant<std::string, WorkbookProblem> Read(const std::string& name) const;

 private:
  struct Closer {
    void operator()(zip* archive) const;
  };
  explicit WorkbookArchive(zip* archive) : archive_(archive) {}
  std::unique_ptr<zip, Closer> archive_;
};

}  // namespace tallerion

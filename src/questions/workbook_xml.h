#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "questions/sheet_grid.h"

namespace tallerion {

// The attributes of an element as expat hands them over: name, value, name, value, ..., null.
class XmlAttributes {
 public:
  explicit XmlAttributes(const char** pairs) : pairs_(pairs) {}
  // The value of the attribute with this local name, in a namespace whose name holds
  // `namespace_part` (any namespace when that is empty).
  std::optional<std::string_view> Get(std::string_view local_name,
                                      std::string_view namespace_part = {}) const;

 private:
  const char** pairs_;
};

// What a reader of one workbook part does with its XML. Names are local names: the namespaces
// of the office formats are fixed, and their prefixes vary between programs.
class XmlReader {
 public:
  virtual ~XmlReader() = default;
  virtual void Start(std::string_view name, const XmlAttributes& attributes) = 0;
  virtual void End(std::string_view name) = 0;
  virtual void Text(std::string_view text) = 0;
  // True once the reader has all it needs: the rest of the part is not parsed.
  virtual bool Done() const { return false; }
};

// Parses a part with expat. A document type declaration is refused before any entity could be
// declared or expanded (Declarations); XML that does not parse is Damaged.
std::optional<WorkbookProblem> ParseWorkbookXml(std::string_view xml, XmlReader& reader);

}  // namespace tallerion

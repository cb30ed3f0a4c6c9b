#include "questions/workbook_xml.h"

#include <expat.h>

#include <climits>
#include <memory>

namespace tallerion {

namespace {

// Expat joins a namespace and a local name with this character.
constexpr char kNamespaceEnd = '\x01';

std::string_view LocalName(const char* name) {
  const std::string_view full(name);
  const std::size_t end = full.rfind(kNamespaceEnd);
  return end == std::string_view::npos ? full : full.substr(end + 1);
}

struct Parse {
  XML_Parser parser;
  XmlReader& reader;
  bool declarations = false;
  bool done = false;
};

void Stop(Parse& parse) {
  XML_StopParser(parse.parser, XML_FALSE);
}

void OnStart(void* data, const char* name, const char** attributes) {
  auto& parse = *static_cast<Parse*>(data);
  parse.reader.Start(LocalName(name), XmlAttributes(attributes));
  if (parse.reader.Done()) {
    parse.done = true;
    Stop(parse);
  }
}

void OnEnd(void* data, const char* name) {
  auto& parse = *static_cast<Parse*>(data);
  parse.reader.End(LocalName(name));
  if (parse.reader.Done()) {
    parse.done = true;
    Stop(parse);
  }
}

void OnText(void* data, const char* text, int length) {
  static_cast<Parse*>(data)->reader.Text({text, static_cast<std::size_t>(length)});
}

void OnDoctype(void* data, const char* /*name*/, const char* /*system*/, const char* /*public*/,
               int /*internal_subset*/) {
  auto& parse = *static_cast<Parse*>(data);
  parse.declarations = true;
  Stop(parse);
}

void OnEntity(void* data, const char* /*name*/, int /*parameter*/, const char* /*value*/,
              int /*length*/, const char* /*base*/, const char* /*system*/, const char* /*public*/,
              const char* /*notation*/) {
  auto& parse = *static_cast<Parse*>(data);
  parse.declarations = true;
  Stop(parse);
}

}  // namespace

std::optional<std::string_view> XmlAttributes::Get(std::string_view local_name,
                                                   std::string_view namespace_part) const {
  for (const char** pair = pairs_; pair[0] != nullptr; pair += 2) {
    const std::string_view name(pair[0]);
    const std::string_view local = LocalName(pair[0]);
    if (local == local_name &&
        name.substr(0, name.size() - local.size()).find(namespace_part) != std::string_view::npos)
      return std::string_view(pair[1]);
  }
  return std::nullopt;
}

std::optional<WorkbookProblem> ParseWorkbookXml(std::string_view xml, XmlReader& reader) {
  if (xml.size() > INT_MAX)
    return WorkbookProblem::PartTooLarge;
  std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(
      XML_ParserCreateNS(nullptr, kNamespaceEnd), XML_ParserFree);
  if (!parser)
    throw std::bad_alloc();
  Parse parse{.parser = parser.get(), .reader = reader};
  XML_SetUserData(parser.get(), &parse);
  XML_SetElementHandler(parser.get(), OnStart, OnEnd);
  XML_SetCharacterDataHandler(parser.get(), OnText);
  XML_SetStartDoctypeDeclHandler(parser.get(), OnDoctype);
  XML_SetEntityDeclHandler(parser.get(), OnEntity);
  // No external entity is ever fetched: the handler is left unset and parameter entities off.
  XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
  const XML_Status status =
      XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()), XML_TRUE);
  if (parse.declarations)
    return WorkbookProblem::Declarations;
  if (parse.done)
    return std::nullopt;
  if (status != XML_STATUS_OK)
    return WorkbookProblem::Damaged;
  return std::nullopt;
}

}  // namespace tallerion

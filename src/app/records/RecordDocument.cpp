/*
 * Turns text into a checked XML tree and a tree back into UTF-8 text, for the record templates
 * that do the field mapping. Load must return true before the caller reads the document element,
 * since only then is there exactly one root with the expected name.
 */
#include "app/records/RecordDocument.h"

#include <sstream>

#include "platform/base/Log.h"

namespace RecordDocument {

bool Load(pugi::xml_document& doc, std::string_view xml, const std::string& className,
          const std::string& rootName) {
  // Fragment mode keeps stray top-level text, so it can be refused below.
  const pugi::xml_parse_result result =
      doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_fragment);
  if (!result) {
    spdlog::error("{}: not well-formed XML ({} at offset {})", className, result.description(),
                  static_cast<long long>(result.offset));
    return false;
  }
  // pugixml accepts several top-level elements and stray text; XML does not.
  int elements = 0;
  // Comments and the declaration are not counted. Empty text gives 0, two roots give 2, and text
  // before a root gives 2 and then 3, so none of these can end at 1.
  for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_element) ++elements;
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) elements = 2;
  }
  if (elements != 1) {
    spdlog::error("{}: not well-formed XML (the document must hold exactly one root element)", className);
    return false;
  }
  const char* root = doc.document_element().name();
  if (rootName != root) {
    spdlog::error("{}: root element is \"{}\", expected \"{}\"", className, root, rootName);
    return false;
  }
  return true;
}

std::string Save(const pugi::xml_document& doc, bool indent) {
  std::ostringstream out;
  // Raw format ignores the indent string and adds no line breaks.
  doc.save(out, "  ", indent ? pugi::format_default : pugi::format_raw, pugi::encoding_utf8);
  return out.str();
}

}  // namespace RecordDocument

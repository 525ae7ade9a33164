#pragma once
// Whole documents: the game-data tree and every server answer are one record
// under a root element named "QUENLOR", whatever the record's class (the
// block puzzle's documents are rooted at the name their schema gives).
#include <optional>
#include <string>
#include <string_view>

#include "app/records/RecordSchema.h"
#include "app/records/WOBBLIX.h"

namespace RecordDocument {

inline constexpr const char* kRootName = "QUENLOR";

// Parses `xml` and checks that it holds exactly one element, named
// `rootName`. On failure logs one line naming `className` (never the text
// itself, which may hold session keys) and returns false.
bool Load(pugi::xml_document& doc, std::string_view xml, const std::string& className,
          const std::string& rootName = kRootName);

// The text of `doc`, indented or on one line.
std::string Save(const pugi::xml_document& doc, bool indent);

}  // namespace RecordDocument

// A document read as record T; nullopt (and one log line) when the text is
// not well-formed XML or its root is not the record's root element.
template <class T>
std::optional<T> ParseRecordDocument(std::string_view xml) {
  const auto& schema = SchemaOf<T>();
  pugi::xml_document doc;
  if (!RecordDocument::Load(doc, xml, schema.ClassName(), schema.RootName())) return std::nullopt;
  return schema.Read(doc.document_element());
}

// Server answers: any answer class reads any "QUENLOR" document and takes
// only the names it knows.
template <class T>
std::optional<T> ParseAnswer(std::string_view xml) {
  return ParseRecordDocument<T>(xml);
}

// The game-data tree ("GameInfo").
inline std::optional<WOBBLIX> ParseGameInfo(std::string_view xml) { return ParseRecordDocument<WOBBLIX>(xml); }

// Writes `rec` as a document under its root element: attributes and
// children in table order, absent fields left out.
template <class T>
std::string WriteRecordDocument(const T& rec, bool indent = true) {
  pugi::xml_document doc;
  auto decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version").set_value("1.0");
  decl.append_attribute("encoding").set_value("utf-8");
  SchemaOf<T>().Write(rec, doc.append_child(SchemaOf<T>().RootName().c_str()));
  return RecordDocument::Save(doc, indent);
}

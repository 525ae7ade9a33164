/*
 * Accepts an answer only if its text is present, parses as XML and has the root element QUENLOR.
 */
#include "protocol/ProtocolAnswer.h"

#include <pugixml.hpp>

#include <cstring>

std::optional<OnlineAnswer> ReadOnlineAnswer(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  pugi::xml_document doc;
  if (!doc.load_buffer(text->data(), text->size())) return std::nullopt;
  if (std::strcmp(doc.document_element().name(), "QUENLOR") != 0) return std::nullopt;
  return OnlineAnswer{*text};
}

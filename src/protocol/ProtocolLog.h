#pragma once
// What the protocol may write to the log: endpoint names without the server
// address, form fields and answer texts with tickets, session keys, access
// tokens and user ids masked. Answer texts go out at debug level only.
#include <optional>
#include <string>
#include <string_view>

namespace ProtocolLog {

// "m_xml_game_end.php" of "https://host/path/m_xml_game_end.php".
std::string Endpoint(std::string_view apiURL);

bool IsSecretName(std::string_view name);
std::string FieldValue(std::string_view name, std::string_view value);

// Attribute and element values of secret names replaced by "***".
std::string MaskAnswer(std::string_view text);

// "<className> / Response() / <masked text>" at debug level.
void Answer(std::string_view className, const std::optional<std::string>& text);

}  // namespace ProtocolLog

/*
 * Cuts URLs down to endpoint names and masks secret values in form fields and answer texts before
 * they are logged.
 */
#include "protocol/ProtocolLog.h"

#include <array>
#include <regex>

#include "platform/base/Log.h"

namespace ProtocolLog {

namespace {
// Both patterns in MaskAnswer spell out these same ten names, so a new name has to go into all
// three places.
constexpr std::array<std::string_view, 10> kSecretNames{
    "access_token", "ticket", "session_key", "uid", "uids", "target_uid", "senduid", "recvuid", "recvURL", "mid"};
}

// A text without a slash comes back whole; one that ends in a slash gives an empty name.
std::string Endpoint(std::string_view apiURL) {
  const auto slash = apiURL.find_last_of('/');
  return std::string(slash == std::string_view::npos ? apiURL : apiURL.substr(slash + 1));
}

bool IsSecretName(std::string_view name) {
  for (auto s : kSecretNames)
    if (s == name) return true;
  return false;
}

std::string FieldValue(std::string_view name, std::string_view value) {
  // An empty value stays empty, so the log still shows that the field carried nothing.
  if (IsSecretName(name) && !value.empty()) return "***";
  return std::string(value);
}

std::string MaskAnswer(std::string_view text) {
  static const std::regex kAttr(
      R"re(\b(access_token|ticket|session_key|uid|uids|target_uid|senduid|recvuid|recvURL|mid)\s*=\s*("[^"]*"|'[^']*'))re");
  static const std::regex kElem(
      R"re(<(access_token|ticket|session_key|uid|uids|target_uid|senduid|recvuid|recvURL|mid)>[^<]*</\1>)re");
  std::string s = std::regex_replace(std::string(text), kAttr, "$1=\"***\"");
  return std::regex_replace(s, kElem, "<$1>***</$1>");
}

void Answer(std::string_view className, const std::optional<std::string>& text) {
  // Checked first so that the two pattern passes are not run when debug output is off.
  if (!spdlog::should_log(spdlog::level::debug)) return;
  spdlog::debug("{} / Response() / {}", className, text ? MaskAnswer(*text) : std::string());
}

}  // namespace ProtocolLog

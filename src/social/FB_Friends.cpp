#include "social/FB_Friends.h"

#include <nlohmann/json.hpp>

#include "platform/base/Utf8.h"


FB_Friends FB_Friends::Parse(const std::string& json) {
  FB_Friends out;
  auto j = nlohmann::json::parse(json, nullptr, false);
  if (!j.is_object() || !j.contains("data") || !j["data"].is_array()) return out;
  for (const auto& f : j["data"]) {
    if (!f.is_object() || !f.contains("id") || !f["id"].is_string()) continue;
    out.data.push_back({f.contains("name") && f["name"].is_string() ? f["name"].get<std::string>() : "",
                        f["id"].get<std::string>()});
  }
  return out;
}

std::string FB_Friends::ToJson() const {
  nlohmann::json data = nlohmann::json::array();
  for (const auto& f : this->data) data.push_back({{"name", f.name}, {"id", f.id}});
  return nlohmann::json{{"data", data}}.dump();
}

FB_Friends FB_Friends::Matching(const std::string& text) const {
  if (text.empty()) return *this;
  // Case folded for accented, Greek and Cyrillic letters too: josé finds José.
  const std::string needle = engine::utf8::Lower(text);
  FB_Friends out;
  for (const auto& f : data)
    if (engine::utf8::Lower(f.name).find(needle) != std::string::npos) out.data.push_back(f);
  return out;
}

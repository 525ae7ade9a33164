#pragma once
// The outside analytics services a desktop has no client for. Each service's
// recorder appends one JSON line per event to analytics.jsonl in the
// player's data folder ({"service":"facebook","event":"level_start",
// "params":{"level":3}}) and keeps nothing else.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace engine {

class AnalyticsRecorder {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit AnalyticsRecorder(std::string service) : service_(std::move(service)) {}

  // params: a JSON object (empty: written as {}).
  void Record(const std::string& event, const nlohmann::json& params = nlohmann::json::object()) const;
  const std::string& Service() const { return service_; }

  static std::filesystem::path File();

 private:
  std::string service_;
};

}  // namespace engine

/*
 * Appends each event to a file shared by all services, opened anew for each call, so no handle is
 * held between events.
 */
#include "platform/services/AnalyticsRecorder.h"

#include <fstream>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace engine {

std::filesystem::path AnalyticsRecorder::File() { return Paths::DataDir() / kFileName; }

void AnalyticsRecorder::Record(const std::string& event, const nlohmann::json& params) const {
  nlohmann::ordered_json line;
  line["service"] = service_;
  line["event"] = event;
  line["params"] = params.is_object() ? params : nlohmann::json::object();
  // One whole line per write, so a crash leaves every earlier event readable.
  std::ofstream out(File(), std::ios::app | std::ios::binary);
  // Invalid UTF-8 is replaced instead of making dump throw; line breaks inside texts are escaped,
  // so an event stays on one line.
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  if (!out) Log::WarnOnce("analytics.write", "analytics: cannot append to " + File().filename().string());
}

}  // namespace engine

#include "app/records/RecordValue.h"

#include <string>

#include "platform/base/Log.h"

namespace RecordValue {

void ReportBadNumber(std::string_view text) {
  // Cut long texts: a stage string in a number field says enough in a few characters.
  std::string shown(text.substr(0, 24));
  engine::Log::WarnOnce("record-number:" + shown, "game data: \"" + shown + "\" is not a number, read as 0");
}

}  // namespace RecordValue

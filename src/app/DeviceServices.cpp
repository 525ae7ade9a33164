/*
 * Turns every notification, log and crash-report request into an entry in one in-memory list,
 * which the query functions then read. Nothing reaches the operating system from here.
 */
#include "app/DeviceServices.h"

#include <algorithm>

namespace {
std::vector<DeviceServiceCalls::Call>& Calls() {
  // A local static is built on first use, so a call made during another file's static
  // initialisation still finds a constructed list.
  static std::vector<DeviceServiceCalls::Call> calls;
  return calls;
}
}  // namespace

// The reference is to the live list: later calls add to it and Reset empties it, so a caller who
// needs a snapshot must copy.
const std::vector<DeviceServiceCalls::Call>& DeviceServiceCalls::All() { return Calls(); }

int DeviceServiceCalls::Count(const std::string& operation) {
  return int(std::count_if(Calls().begin(), Calls().end(), [&](const Call& c) { return c.operation == operation; }));
}

void DeviceServiceCalls::Record(std::string operation, std::string argument) {
  // The log line comes before the move, which would leave the name unspecified. The argument is
  // not logged.
  spdlog::debug("device services (none on a desktop): {}", operation);
  Calls().push_back({std::move(operation), std::move(argument)});
}

void DeviceServiceCalls::Reset() { Calls().clear(); }

int NotificationManager::SetNotification(NotificationType notiType, std::int64_t delay) {
  // A FullHeart request with a delay of 60 is recorded with the argument "1 60".
  DeviceServiceCalls::Record("SetNotification", std::to_string(int(notiType)) + " " + std::to_string(delay));
  return 0;
}

void NotificationManager::CancelAllNotification() { DeviceServiceCalls::Record("CancelAllNotification"); }

void NotificationChecker::ResetAllNoti() { DeviceServiceCalls::Record("ResetAllNoti"); }
void NotificationChecker::ResetFullLifeNoti() { DeviceServiceCalls::Record("ResetFullLifeNoti"); }
void NotificationChecker::ResetUnlockStageNoti() { DeviceServiceCalls::Record("ResetUnlockStageNoti"); }

// The text stays in memory: an answer may carry the player's ids.
void DeviceLogManager::Log(const std::string& message) { DeviceServiceCalls::Record("Log", message); }

void CrashReporter::SendErrorReport(const std::string& text) { DeviceServiceCalls::Record("SendErrorReport", text); }

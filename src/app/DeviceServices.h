#pragma once
// Local notifications, the device log and crash reports: a desktop has none
// of the three, so each call is only recorded (in memory, with a debug log
// line) where the game makes it. The call points are the real ones: the map
// resets every notification once a run, spending a life resets the
// full-lives one, a free-unlock wait resets the stage one, and the jewel
// purchase answer writes to the device log.
#include <cstdint>
#include <string>
#include <vector>

#include "app/Singleton.h"

class NotificationManager : public Singleton<NotificationManager> {
 public:
  enum class NotificationType { FullHeart = 1, UnLockStage = 2 };
  // Nothing is scheduled: always 0.
  int SetNotification(NotificationType notiType, std::int64_t delay);
  void CancelAllNotification();
};

class NotificationChecker : public Singleton<NotificationChecker> {
 public:
  void ResetAllNoti();
  void ResetFullLifeNoti();
  void ResetUnlockStageNoti();
};

class DeviceLogManager : public Singleton<DeviceLogManager> {
 public:
  void Log(const std::string& message);
};

class CrashReporter : public engine::Component {
 public:
  static void SendErrorReport(const std::string& text);
};

// What the four were asked, in order ("ResetAllNoti", "Log" ...), for tests.
class DeviceServiceCalls {
 public:
  struct Call {
    std::string operation;
    std::string argument;
    friend bool operator==(const Call&, const Call&) = default;
  };
  static const std::vector<Call>& All();
  static int Count(const std::string& operation);
  static void Record(std::string operation, std::string argument = {});
  static void Reset();
};

#pragma once
// The block game's few stored values, each under a fixed key of the
// preference store. The two sound switches are the line puzzle's keys too,
// so a switch set in either game holds for both.
#include <string>

namespace blockpuzzle {

class ZRPreferenceManager {
 public:
  static void SetIsEffectSound(bool isOnOff);
  static bool GetIsEffectSound();
  static void SetIsMusicSound(bool isOnOff);
  static bool GetIsMusicSound();

  static void SetStarCount(int stageNum, int starCount);
  static int GetStarCount(int stageNum);
  static void SetLastClearStageNum(int stageNum);
  static int GetLastClearStageNum();

  static void SetMaxHeartCount(int count);
  static int GetMaxHeartCount();
  static void SetUnlimitedHeartTime(const std::string& time);
  static std::string GetUnlimitedHeartTime();
  static void SetHeartCount(int count);
  static int GetHeartCount();

  // A life was sent to uid within the last day (the last instant included).
  static bool CheckSendHeart(const std::string& uid);
  static void SetSendHeart(const std::string& uid);
};

// The last cleared stage as the block map last read it.
class StagePlayManager {
 public:
  static inline int LastPlayStage = 1;
  // When the map is built.
  static void Refresh();
};

}  // namespace blockpuzzle

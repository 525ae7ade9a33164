#pragma once
// The one owner and only writer of the player's balances. Coin and jewel
// writes publish UserDataManager::MsgBalanceChanged on the engine's broker;
// nothing is written to storage until Save().
#include <memory>
#include <string>

#include "app/prefs/UserData.h"

class UserDataManager {
 public:
  // Published after every coin or jewel write, changed or not.
  struct MsgBalanceChanged {};

  static constexpr const char* Key = "userdata";
  // Where an unreadable "userdata" text is kept so nothing is lost.
  static constexpr const char* UnreadableKey = "userdata_unreadable";
  // A copy of the record written by every save, under a key that sorts far
  // from "userdata" so that one damaged page seldom takes both.
  static constexpr const char* LastGoodKey = "LastGoodUserData";

  // Start-up hook before the first scene: creates the instance.
  static void RuntimeInit();
  // The instance; made on first use if the start-up hook has not run.
  static UserDataManager& Instance();
  static void Reset();

  UserDataManager();

  int Coin() const { return _userData.Coin; }
  void SetCoin(int value);
  int Jewel() const { return _userData.Jewel; }
  void SetJewel(int value);
  int GameLevel() const { return _userData.GameLevel; }
  // Raises MaxGameLevel when higher.
  void SetGameLevel(int value);
  int MaxGameLevel() const { return _userData.MaxGameLevel; }
  WX_DateTime Attend() const { return _userData.Attend; }
  void SetAttend(WX_DateTime value) { _userData.Attend = value; }

  // A level the player has reached and the game has a stage for.
  bool PossiblePlayLevel(int level) const;
  int GetStarCount(int stageNum) const;

  // Writes the record to "userdata" and its copy, and flushes the
  // preference store; false when that did not reach the file.
  bool Save();

  // What the player should hear of balances that were read back from a
  // damaged record, once; empty when there is nothing to tell.
  static std::string TakeNotice();

  int InGameItemCount(eIngameItem item) const;
  // By item id "5", "6" or "7"; any other id gives 0.
  int InGameItemCount(const std::string& item) const;
  // New count = max(0, count + delta); stored and returned.
  int IncInGameItemCount(eIngameItem item, int count);
  // Any other id than "5", "6", "7" changes nothing and gives 0.
  int IncInGameItemCount(const std::string& item, int count);

  // Bonus moves left: the player's own count once it has changed, else the
  // game data's.
  int BonusMoves(int fromGameData) const { return _userData.BonusMoves.value_or(fromGameData); }
  void SetBonusMoves(int value) { _userData.BonusMoves = value; }

  const UserData& Data() const { return _userData; }

 private:
  // The stored record could not be had: its copy, then what the player's
  // other rows say of the level.
  void Recover(const UserDataParse& damaged, bool stored);

  UserData _userData;
  std::string notice_;
};

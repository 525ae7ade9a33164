/*
 * Applies the boosts whose stage flags are set, notes each in the end log and passes its effect to
 * the ball launcher, the score chain or the move callback. ExcuteItem drives this and clears each
 * flag before the effect runs, so a pick serves one stage only. Unset collaborators are skipped,
 * but the flag is used up all the same.
 */
#include "clearing/boosts/WX_PassiveItemManager.h"

#include <memory>
#include <string>

#include "app/prefs/UserDataManager.h"
#include "app/records/RecordValue.h"
#include "board/WX_GamePlayDatas.h"
#include "clearing/WX_MagicBallLauncher.h"
#include "clearing/WX_ScoreChain.h"
#include "protocol/ProtocolGame.h"

// A 0 marks an empty slot, so a code must not be 0. Extra moves and bonus moves alone give
// special_ball_1 = 2 and special_ball_2 = 4. Returning after the first write keeps the code out of
// the remaining slots.
void WX_PassiveItemManager::RecordCode(GameEndLogData& log, int code) {
  for (int* slot : {&log.special_ball_1, &log.special_ball_2, &log.special_ball_3, &log.special_ball_4}) {
    if (*slot == 0) {
      *slot = code;
      return;
    }
  }
}

// A set EndLog has the last word even when it answers null, which is why ExcuteItem tests the
// pointer before each note. Otherwise the shared log is created on first need.
GameEndLogData* WX_PassiveItemManager::Log() {
  if (EndLog) return EndLog();
  if (!WX_GamePlayDatas::mGameEndLogData) WX_GamePlayDatas::mGameEndLogData = std::make_shared<GameEndLogData>();
  return WX_GamePlayDatas::mGameEndLogData.get();
}

void WX_PassiveItemManager::AddMoves(int n) {
  for (int i = 0; i < n; ++i)
    if (Add1Moves) Add1Moves();
}

void WX_PassiveItemManager::Run_MaggicJubbet() {
  if (mMagicBalls) mMagicBalls->ChangeMagicJubbetForPassive(2);
}

void WX_PassiveItemManager::Run_ExtraMoves() { AddMoves(5); }

void WX_PassiveItemManager::Run_BonusMoves() {
  // The moves are granted before the records are looked at, so they arrive even when there is no
  // item data to count the use in.
  AddMoves(2);
  auto& tree = WX_GamePlayDatas::GAMEINFOs;
  if (!tree || !tree->ITEMINFO || !tree->ITEMINFO->ITEMs) return;
  for (auto& item : *tree->ITEMINFO->ITEMs) {
    if (!item.iid || *item.iid != "4") continue;
    // Kept with the balances and saved now: a restart neither loses the use
    // nor gives it back.
    auto& user = UserDataManager::Instance();
    const int left = user.BonusMoves(ParseLenient(item.leftCount));
    // A count of 3 becomes 2, and 0 stays 0. The record then gets the stored count back as text,
    // so both show the same number.
    user.SetBonusMoves(left > 0 ? left - 1 : left);
    user.Save();
    item.leftCount = std::to_string(user.BonusMoves(0));
    return;
  }
}

void WX_PassiveItemManager::ExcuteItem() {
  GameEndLogData* log = Log();
  if (WX_GamePlayDatas::Is_Item_MaggicJubbet) {
    if (log) RecordCode(*log, 1);
    WX_GamePlayDatas::Is_Item_MaggicJubbet = false;
    Run_MaggicJubbet();
  }
  if (WX_GamePlayDatas::Is_Item_ExtraMoves) {
    if (log) {
      RecordCode(*log, 2);
      log->total_move_s += 5;
      log->total_move_m += 5;
    }
    WX_GamePlayDatas::Is_Item_ExtraMoves = false;
    Run_ExtraMoves();
  }
  int factor = 1;
  if (WX_GamePlayDatas::Is_Item_DoublePoints) {
    if (log) RecordCode(*log, 3);
    WX_GamePlayDatas::Is_Item_DoublePoints = false;
    factor = 2;
  }
  // Written without the boost too, so a factor of 2 left from an earlier stage falls back to 1. A
  // second call within a stage would also reset it, as the flag is already cleared.
  if (mScore) mScore->DoublePoint = factor;
  if (WX_GamePlayDatas::Is_Item_BonusMoves) {
    if (log) RecordCode(*log, 4);
    WX_GamePlayDatas::Is_Item_BonusMoves = false;
    Run_BonusMoves();
  }
}

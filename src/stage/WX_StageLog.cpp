/*
 * Keeps the end log in the shared mGameEndLogData pointer, which Get fills when empty and Renew
 * replaces.
 */
#include "stage/WX_StageLog.h"

#include <memory>

#include "board/WX_GamePlayDatas.h"

namespace WX_StageLog {

GameEndLogData& Get() {
  if (!WX_GamePlayDatas::mGameEndLogData) WX_GamePlayDatas::mGameEndLogData = std::make_shared<GameEndLogData>();
  return *WX_GamePlayDatas::mGameEndLogData;
}

// References taken from Get earlier may dangle after this; fetch the record again.
void Renew() { WX_GamePlayDatas::mGameEndLogData = std::make_shared<GameEndLogData>(); }

}  // namespace WX_StageLog

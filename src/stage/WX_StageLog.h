#pragma once
// The end-of-stage log record of the play (WX_GamePlayDatas.mGameEndLogData).
#include "protocol/ProtocolGame.h"

namespace WX_StageLog {
// The current record; made when none exists, so a writer never loses a count.
GameEndLogData& Get();
// A fresh record, as every stage-scene entry makes.
void Renew();
}  // namespace WX_StageLog

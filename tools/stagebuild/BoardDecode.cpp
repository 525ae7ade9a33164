// Decodes with the board model's own stage loader, so the checks see the
// cells exactly as a stage start will.
#include "BoardView.h"
#include "app/records/RecordValue.h"
#include "board/WX_GameJubbetSetter.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet_Checker.h"
#include "platform/base/Random.h"
#include "board/WX_NetworkDataChecker.h"

namespace stagebuild {

std::optional<BoardView> DecodeBoard(const WX_GAME& stage, std::string& error) {
  if (!RecordValue::ParseNumber(stage.block_pool.value_or(""))) {
    error = "colour pool is not a number";
    return std::nullopt;
  }
  WX_GamePlayDatas::Reset();
  WX_NetworkDataChecker::SetMapData(stage);
  WX_NetworkDataChecker::AddAvailableJubbet(stage);

  BoardView b;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const int i = CellIndex(x, y);
      const WX_Data_Jubbet& piece = WX_GamePlayDatas::JubbetTile[x][y];
      const WX_Data_Jubbet& under = WX_GamePlayDatas::ExternalTile[x][y];
      b.type[i] = static_cast<int>(piece.JubbetType());
      b.colour[i] = static_cast<int>(piece.JubbetColor);
      b.under[i] = static_cast<int>(under.Jubbet_BG_Type);
      b.warpId[i] = under.Warp_ID;
    }
  for (auto c : WX_GamePlayDatas::RandomColorTable)
    if (b.poolSize < static_cast<int>(b.pool.size())) b.pool[b.poolSize++] = static_cast<int>(c);

  // The dead-board check on the board as a start would colour it; it repairs
  // a dead draw when it can, so only a board it cannot mend fails.
  engine::Random::Seed(1);
  for (int x = 0; x < kWidth; ++x)
    for (int y = 0; y < kHeight; ++y) {
      WX_Data_Jubbet& cell = WX_GamePlayDatas::JubbetTile[x][y];
      WX_GameJubbetSetter::ApplyRules(cell);
      if (!WX_GamePlayDatas::RandomColorTable.empty() && cell.JubbetColor == WX_DefType::JUBBET_COLOR::RANDOM)
        cell.JubbetColor = WX_GameJubbetSetter::DrawPoolColor();
    }
  b.hasPossibleLine = !WX_Jubbet_Checker{}.CheckNoMatchJubbet();
  WX_GamePlayDatas::Reset();
  return b;
}

}  // namespace stagebuild

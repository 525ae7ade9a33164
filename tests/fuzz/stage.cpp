// module: board
// A stage record's cell-code strings through the stage loader. The input is
// the record's texts one per line: board_data, boardbg_data, block_pool,
// mission, moves, bomb_limit_count, board_width, board_height.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "board/WX_GameJubbetSetter.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_NetworkDataChecker.h"
#include "platform/base/Random.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Log::ResetOnce();
  const std::vector<std::string> lines = fuzz::Lines(data, size, 8);
  WX_GAME stage;
  stage.game_level = "1";
  stage.board_data = lines[0];
  stage.boardbg_data = lines[1];
  stage.block_pool = lines[2];
  stage.mission = lines[3];
  stage.moves = lines[4];
  stage.bomb_limit_count = lines[5];
  stage.board_width = lines[6];
  stage.board_height = lines[7];

  WX_GamePlayDatas::Reset();
  engine::Random::Seed(1);
  WOBBLIX tree;
  tree.GAMEINFO.emplace();
  tree.GAMEINFO->GAMEs.emplace(1, stage);
  WX_GamePlayDatas::GAMEINFOs = std::move(tree);
  WX_GamePlayDatas::GameStageNum = 1;
  if (!WX_NetworkDataChecker::FindStageRecord(1)) fuzz::Fail("the stage record was not found");
  // It may refuse a stage its maker cannot have meant; that is no fault.
  WX_NetworkDataChecker::DistributeNetworkDatas();
  for (auto& column : WX_GamePlayDatas::JubbetTile)
    for (auto& cell : column) WX_GameJubbetSetter::ApplyRules(cell);
  return 0;
}

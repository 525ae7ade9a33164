// module: blockpuzzle
// A block stage record's maps and drop table through the stage reader, and,
// when it takes them, every board rule over a view window placed anywhere
// on the board. The input is one text per line: cube_map_image,
// cube_map_type, isDrop, cubeImage, imagePer, the view's top row, then
// moveCount, clearScore, the star points "a,b,c", the goals
// "ingredients,sugar,share" and the star rewards "a,b,c" (an empty line
// keeps a playable value). A record the reader takes is within the limits.
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "blockpuzzle/board/BlockRules.h"
#include "blockpuzzle/records/BlockStageLimits.h"
#include "blockpuzzle/board/GameBlockSetter.h"
#include "blockpuzzle/board/NetworkDataChecker.h"
#include "platform/base/Numbers.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace blockpuzzle;
  engine::Log::ResetOnce();
  const std::vector<std::string> lines = fuzz::Lines(data, size, 11);
  const auto or_ = [&lines](std::size_t i, const char* fallback) {
    return lines[i].empty() ? std::vector<std::string>(SplitText(fallback, ',')) : SplitText(lines[i], ',');
  };
  GAME record;
  record.game_level = "1";
  record.cube_map_image = lines[0];
  record.cube_map_type = lines[1];
  record.isDrop = lines[2];
  record.cubeImage = lines[3];
  record.imagePer = lines[4];
  record.moveCount = or_(6, "20")[0];
  record.clearScore = or_(7, "1000")[0];
  const auto stars = or_(8, "1000,2000,3000"), goals = or_(9, "0,0,0"), rewards = or_(10, "10,20,30");
  const auto at = [](const std::vector<std::string>& v, std::size_t i) {
    return i < v.size() ? std::optional<std::string>(v[i]) : std::nullopt;
  };
  record.star_point_1 = at(stars, 0), record.star_point_2 = at(stars, 1), record.star_point_3 = at(stars, 2);
  record.collectMaterial = at(goals, 0), record.pollutionRemoveGoal = at(goals, 1), record.removeCubePer = at(goals, 2);
  record.star_reward_1 = at(rewards, 0), record.star_reward_2 = at(rewards, 1), record.star_reward_3 = at(rewards, 2);

  // The drop draw itself copes with any table, whatever the reader says of it.
  {
    std::vector<Data_DropBlock> raw;
    const auto colors = SplitText(lines[3], ','), pers = SplitText(lines[4], ',');
    for (std::size_t i = 0; i < colors.size() && i < pers.size(); ++i)
      raw.push_back({static_cast<DefType::BlockColor>(engine::ParseNumber<int>(colors[i]).value_or(1)),
                     engine::ParseNumber<int>(pers[i]).value_or(0)});
    for (int r = 1; r <= 100; r += 33) BlockRules::DrawDropColor(raw, r);
  }

  std::string why;
  auto lists = ReadStageLists(record, why);
  if (!lists) {
    if (why.empty()) fuzz::Fail("a record was refused without a reason");
    return 0;
  }
  if (lists->colors.size() % 9 || lists->Height() < 9 || lists->Height() > BlockStageLimits::kMaxRows)
    fuzz::Fail("a board of broken rows was taken");
  const int moves = engine::ParseNumber<int>(*record.moveCount).value_or(-1);
  if (moves < 0 || moves > BlockStageLimits::kMaxMoves) fuzz::Fail("a move count out of range was taken");
  int dropSum = 0;
  for (const Data_DropBlock& d : lists->drops) {
    if (d.DropPer < 0) fuzz::Fail("a negative drop weight was taken");
    dropSum += d.DropPer;
  }
  if (dropSum > BlockStageLimits::kMaxDropPer) fuzz::Fail("drop weights above 100 were taken");
  BlockRules::ShuffleBasicColors(lists->colors);
  BlockGrid grid(9, lists->Height());
  GameBlockSetter::FillCells(grid, lists->colors, lists->types);

  // The game keeps the window on rows 0 and up; the rules must cope with any.
  const int top = engine::ParseNumber<int>(lines[5]).value_or(grid.Height() - 1) % (grid.Height() + 4);
  const ViewWindow view{0, top - 8, 8, top};
  for (int x = -1; x <= 9; ++x)
    for (int y = view.StartPosY - 1; y <= view.EndPosY + 1; ++y) {
      const BlockList group = BlockRules::CheckPoint(grid, view, x, y);
      if (group.size() == 1) fuzz::Fail("a group of one");
      for (const Data_Block* c : group)
        if (c->BlockColor != group.front()->BlockColor) fuzz::Fail("a group of two colours");
      for (std::size_t i = 1; i < group.size(); ++i)
        if (!view.Contains(group[i]->PosX, group[i]->PosY)) fuzz::Fail("a group reaching outside the view");
      BlockRules::BombNeighbours(grid, view, x, y);
      BlockRules::CheckHammeringIceBlock(grid, x, y);
    }
  BlockRules::Check2UpMatchBlock(grid, view);
  for (const auto& m : BlockRules::CheckAllHowDoMoveDown(grid, view))
    if (!view.Contains(m.PosX, m.PosY - m.MoveCount)) fuzz::Fail("a fall out of the view");
  for (const auto& m : BlockRules::CheckAllHowDoMoveLeft(grid, view))
    if (!view.Contains(m.PosX - m.MoveCount, m.PosY)) fuzz::Fail("a shift out of the view");
  BlockRules::CheckNoBlockArea(grid, view);
  BlockRules::CheckOverBlock(grid, view, 2);
  BlockRules::CheckGetMaterial(grid, view);
  BlockRules::StackHeight(grid, view);
  BlockRules::CountStartBlocks(grid);
  for (int r = 1; r <= 100; r += 33) BlockRules::DrawDropColor(lists->drops, r);
  return 0;
}

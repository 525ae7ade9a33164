/*
 * Turns stage and chapter sources into the text fields of the records tree. MakeStageRecord builds
 * one stage and MakeGates builds the gates with their star keys; ApplyStages uses both to replace
 * the tree's two lists and then sets the highest level option. ApplyStages must copy out the old
 * rankings and key senders before it overwrites the lists that hold them.
 */
#include "StageRecords.h"

#include <algorithm>
#include <map>
#include <string>

namespace stagebuild {
namespace {

std::string Text(int v) { return std::to_string(v); }

}  // namespace

WX_GAME MakeStageRecord(const StageSource& s) {
  WX_GAME g;
  g.gid = Text(s.number);
  g.game_level = Text(s.number);
  // Ten stages to an area: stages 1 to 10 give 1, stage 11 gives 2.
  g.area_id = Text((s.number - 1) / 10 + 1);
  g.name = "Stage " + Text(s.number);
  g.board_width = Text(kWidth);
  g.board_height = Text(kHeight);
  g.board_data = JoinCodes(s.board);
  g.boardbg_data = JoinCodes(s.background);
  g.moves = Text(s.moves);
  g.block_pool = Text(s.pool);
  g.mission = MissionCode(s.mission);
  // The target goes into the one field that belongs to the mission and the others get 0; for a
  // score mission all three are 0.
  g.target_break_blocks = Text(s.mission == Mission::Candies ? s.target : 0);
  g.target_drop_blocks = Text(s.mission == Mission::IceCream ? s.target : 0);
  g.target_tile_blocks = Text(s.mission == Mission::Chocolate ? s.target : 0);
  g.star_point_1 = Text(s.stars[0]);
  g.star_point_2 = Text(s.stars[1]);
  g.star_point_3 = Text(s.stars[2]);
  g.star_reward_1 = Text(s.rewards[0]);
  g.star_reward_2 = Text(s.rewards[1]);
  g.star_reward_3 = Text(s.rewards[2]);
  g.bomb_limit_count = Text(s.bombLimit);
  return g;
}

WX_TBOXINFO MakeGates(const std::vector<ChapterSource>& chapters) {
  WX_TBOXINFO info;
  // Creates the list up front, so no chapters gives an empty list rather than an absent one, and
  // ApplyStages can dereference it.
  info.TBOXs.emplace();
  for (const ChapterSource& chapter : chapters) {
    const int n = chapter.number;
    WX_TBOX box;
    box.tid = Text(n);
    box.box_type = "1";
    const auto& needs = chapter.keys;
    // The gate asks for as many stars as its third key.
    box.star_requirement = Text(needs[2]);
    // The first stage after the chapter's ten: gate 1 needs level 11, gate 2 level 21.
    box.level_requirement = Text(10 * n + 1);
    box.key_requirement = "3";
    box.key_price = Text(n < 5 ? 10 : 20);
    box.level_zone = Text(n);
    box.reward_coins = "0";
    box.reward_heart = "0";
    box.opened = "false";
    box.key_waiting_time = "0";
    box.free_key_waiting_time = "0";
    box.STARKEYINFO.emplace().STARKEYs.emplace();
    for (int k = 0; k < 3; ++k) {
      WX_STARKEY key;
      // Keeps key ids unique across gates: gate 1 has 1 to 3, gate 2 has 4 to 6.
      key.kid = Text(3 * n - 2 + k);
      key.tid = Text(n);
      key.star_requirement = Text(needs[k]);
      key.level_zone = Text(n);
      key.type = "key";
      key.amount = "1";
      box.STARKEYINFO->STARKEYs->push_back(key);
    }
    info.TBOXs->push_back(std::move(box));
  }
  return info;
}

void ApplyStages(WOBBLIX& tree, const std::vector<ChapterSource>& chapters) {
  // Sample rankings and key senders of the records file stay on the stage or
  // gate of the same number; everything else of those two lists is built.
  std::map<std::string, WX_RANKINFO> rankings;
  // Collected by the level's text. If two old records share a level, emplace keeps the first one's
  // rankings.
  if (tree.GAMEINFO && tree.GAMEINFO->GAMEs)
    for (const auto& g : *tree.GAMEINFO->GAMEs)
      if (g.game_level && g.RANKINFO) rankings.emplace(*g.game_level, *g.RANKINFO);
  std::map<std::string, WX_KEYSENDER> senders;
  if (tree.TBOXINFO && tree.TBOXINFO->TBOXs)
    for (const auto& b : *tree.TBOXINFO->TBOXs)
      if (b.tid && b.KEYSENDERs) senders.emplace(*b.tid, *b.KEYSENDERs);

  WX_GAMEINFO games;
  games.GAMEs.emplace();
  for (const auto& c : chapters)
    for (const auto& s : c.stages) {
      WX_GAME g = MakeStageRecord(s);
      // A stage number without old rankings leaves the field unset.
      if (auto it = rankings.find(*g.game_level); it != rankings.end()) g.RANKINFO = it->second;
      games.GAMEs->push_back(std::move(g));
    }
  // Must be read before the move below, which gives the list away.
  const int stageCount = static_cast<int>(games.GAMEs->size());
  tree.GAMEINFO = std::move(games);
  tree.TBOXINFO = MakeGates(chapters);
  for (auto& b : *tree.TBOXINFO->TBOXs)
    if (auto it = senders.find(*b.tid); it != senders.end()) b.KEYSENDERs = it->second;

  if (!tree.GAMEOPTION) tree.GAMEOPTION.emplace();
  auto& options = tree.GAMEOPTION->OPTIONs;
  if (!options) options.emplace();
  // Lookups take the first record of a name, so that is the one to set.
  auto it = std::find_if(options->begin(), options->end(),
                         [](const WX_OPTION& o) { return o.option && *o.option == "MOBILE_MAX_LEVEL"; });
  if (it == options->end()) {
    WX_OPTION o;
    o.option = "MOBILE_MAX_LEVEL";
    options->push_back(o);
    // Adding a record may move the list's storage and invalidate the iterator, so it is taken
    // anew.
    it = options->end() - 1;
  }
  // The value is the number of stages built, and replaces whatever the option held; the other
  // options stay as they are.
  it->value = Text(stageCount);
}

}  // namespace stagebuild

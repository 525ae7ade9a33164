#include "Cover.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "app/records/RecordDocument.h"
#include "app/records/WOBBLIX.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_NetworkDataChecker.h"

namespace bot {

namespace {

using JT = WX_DefType::JUBBET_TYPE;

// The kinds a stage can start with, by the piece type the stage loader
// gives them; plain pieces and empty cells are no kind of their own.
std::string KindName(JT t) {
  switch (t) {
    case JT::TARGET: return "candy";
    case JT::BRING: return "ice cream";
    case JT::ICE: return "ice";
    case JT::CHAMELEON: return "chameleon";
    case JT::MOLD_1: case JT::MOLD_2: case JT::MOLD_3: return "mold";
    // The snowman creature is the snow-bomb type ("d0"); the types named
    // snowman ("e0") and touch bomb ("g0") are inert cells shown as nothing.
    case JT::SNOW_BOMB: return "snowman";
    case JT::TIME_BOMB: return "time bomb";
    case JT::ROTATOR: return "rotator";
    case JT::BACTERIA: return "bacteria";
    case JT::BACTERIADISH: return "bacteria dish";
    case JT::TARGET_SHIELD_1: case JT::TARGET_SHIELD_2: case JT::TARGET_SHIELD_3: return "shielded candy";
    case JT::RAINBOW: return "rainbow";
    case JT::CANDYDISH: return "candy dish";
    case JT::CHEESE: case JT::HALFCHEESE: return "cheese";
    case JT::INK: return "ink";
    case JT::SNOW: return "snow";
    case JT::NINJA: return "ninja";
    case JT::SPIDER_WEB: return "spider web";
    case JT::GHOST: return "ghost";
    case JT::TIME_NORMAL: return "time piece";
    case JT::SNOWICE: return "snow ice";
    case JT::BUTTERFLY: case JT::BUTTERFLY_DESTROY: return "butterfly";
    case JT::CANNON_3: case JT::CANNON_2: return "cannon";
    case JT::TARGET_BG_1: case JT::TARGET_BG_2: case JT::TARGET_BG_3: return "chocolate";
    case JT::SPIDER: case JT::TARGET_BG_1_SPIDER: case JT::TARGET_BG_2_SPIDER: case JT::TARGET_BG_3_SPIDER:
      return "spider";
    case JT::NORMAL_MAGIC: case JT::NORMAL_MAGIC_LAND: case JT::NORMAL_MAGIC_PORT: return "magic piece";
    default: return "";
  }
}

// The kinds on the board of one stage record, as its start lays them out.
std::set<std::string> KindsOf(const WX_GAME& game) {
  using D = WX_GamePlayDatas;
  D::Reset();
  WX_NetworkDataChecker::SetMapData(game);
  std::set<std::string> out;
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y) {
      const std::string k = KindName(D::JubbetTile[x][y].JubbetType());
      if (!k.empty()) out.insert(k);
      if (D::ExternalTile[x][y].Jubbet_BG_Type != WX_DefType::JUBBET_BG_TYPE::NONE) out.insert("warp");
    }
  // Pairings of kinds that act on each other, each a kind of its own here.
  auto at = [](int x, int y) {
    return x >= 0 && y >= 0 && x < D::kColumns && y < D::kRows ? D::JubbetTile[x][y].JubbetType() : JT::EMPTY_1;
  };
  auto spider = [](JT t) {
    return t == JT::SPIDER || t == JT::TARGET_BG_1_SPIDER || t == JT::TARGET_BG_2_SPIDER || t == JT::TARGET_BG_3_SPIDER;
  };
  auto beside = [&](int x, int y, auto&& is) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if ((dx || dy) && is(at(x + dx, y + dy))) return true;
    return false;
  };
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y) {
      const JT t = at(x, y);
      if (t == JT::TARGET_BG_3 || t == JT::TARGET_BG_3_SPIDER) out.insert("chocolate of level 3");
      if (spider(t) && t != JT::SPIDER) out.insert("spider over chocolate");
      if ((t == JT::CANNON_2 || t == JT::CANNON_3) && beside(x, y, spider)) out.insert("cannon beside a spider");
      if (t == JT::TIME_BOMB && beside(x, y, [](JT n) { return n == JT::ROTATOR; }))
        out.insert("time bomb on a rotator's ring");
    }
  if (out.count("ink") && out.count("snow")) out.insert("ink and snow");
  // Nothing of the decoding is left for a run forked after this.
  D::Reset();
  return out;
}

}  // namespace

std::vector<CoverStage> CoverStages(const std::string& gameInfoFile, const std::vector<StageInfo>& stages,
                                    std::string& error) {
  std::ifstream in(gameInfoFile, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  const auto tree = ParseGameInfo(text);
  if (!tree || !tree->GAMEINFO || !tree->GAMEINFO->GAMEs) {
    error = gameInfoFile + ": no stage records";
    return {};
  }
  std::map<int, std::set<std::string>> kinds;  // by stage
  for (const WX_GAME& g : *tree->GAMEINFO->GAMEs) {
    const int n = std::atoi(g.gid.value_or("0").c_str());
    if (FindStage(stages, n)) kinds[n] = KindsOf(g);
  }
  for (const StageInfo& s : stages) kinds[s.number].insert(s.mission + " mission");

  std::vector<CoverStage> out;
  std::set<std::string> seen;
  for (const auto& [stage, has] : kinds) {
    CoverStage c{stage, {}};
    for (const std::string& k : has)
      if (seen.insert(k).second) c.kinds.push_back(k);
    if (!c.kinds.empty()) out.push_back(c);
  }
  return out;
}

}  // namespace bot

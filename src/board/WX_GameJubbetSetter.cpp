#include "board/WX_GameJubbetSetter.h"

#include "board/WX_GamePlayDatas.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;
using Rule = WX_GameJubbetSetter::Rule;

WX_GameJubbetSetter::Rule WX_GameJubbetSetter::MoveRule(JT type) {
  switch (type) {
    case JT::NORMAL:
    case JT::TARGET:
    case JT::BRING:
    case JT::ICE:
    case JT::CHAMELEON:
    case JT::RAINBOW:
    case JT::CHEESE:
    case JT::TIME_NORMAL:
    case JT::BUTTERFLY_DESTROY:
      return Rule::True;
    case JT::MOLD_1:
    case JT::MOLD_2:
    case JT::MOLD_3:
    case JT::SNOW_BOMB:
    case JT::TIME_BOMB:
    case JT::ROTATOR:
    case JT::BACTERIA:
    case JT::BACTERIADISH:
    case JT::TARGET_SHIELD_1:
    case JT::TARGET_SHIELD_2:
    case JT::TARGET_SHIELD_3:
    case JT::CANDYDISH:
    case JT::INK:
    case JT::SNOW:
    case JT::NINJA:
    case JT::SPIDER_WEB:
    case JT::GHOST:
    case JT::SNOWICE:
    case JT::BUTTERFLY:
    case JT::CANNON_3:
    case JT::CANNON_2:
    case JT::SPIDER:
      return Rule::False;
    default:
      return Rule::Keep;
  }
}

WX_GameJubbetSetter::Rule WX_GameJubbetSetter::TouchRule(JT type) {
  switch (type) {
    // Candies, ice creams and cheese fall but cannot join a line; a webbed
    // piece joins a line but stays put.
    case JT::TARGET:
    case JT::BRING:
    case JT::CHEESE:
      return Rule::False;
    case JT::SPIDER_WEB:
      return Rule::True;
    default:
      return MoveRule(type);
  }
}

namespace {
void Apply(Rule rule, bool& flag) {
  if (rule == Rule::True) flag = true;
  if (rule == Rule::False) flag = false;
}
}  // namespace

void WX_GameJubbetSetter::SetJubbetAllowMove(int x, int y) {
  WX_Data_Jubbet& cell = WX_GamePlayDatas::JubbetTile[x][y];
  Apply(MoveRule(cell.JubbetType()), cell.AllowMove);
}

void WX_GameJubbetSetter::SetJubbetAllowTouch(int x, int y) {
  WX_Data_Jubbet& cell = WX_GamePlayDatas::JubbetTile[x][y];
  Apply(TouchRule(cell.JubbetType()), cell.AllowTouch);
}

void WX_GameJubbetSetter::ApplyRules(WX_Data_Jubbet& cell) {
  Apply(TouchRule(cell.JubbetType()), cell.AllowTouch);
  Apply(MoveRule(cell.JubbetType()), cell.AllowMove);
}

JC WX_GameJubbetSetter::DrawPoolColor() {
  auto& pool = WX_GamePlayDatas::RandomColorTable;
  if (pool.empty()) {
    // The stage loader never leaves the pool empty; a board built without it
    // still gets drawable pieces.
    engine::Log::WarnOnce("board.emptyPoolDraw", "colour pool is empty; drawing from the six normal colours");
    return static_cast<JC>(engine::Random::Range(1, 7));
  }
  return pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

JC WX_GameJubbetSetter::ApplyPoolColor(WX_Data_Jubbet& cell) {
  if (cell.JubbetColor == JC::RANDOM) cell.JubbetColor = DrawPoolColor();
  return cell.JubbetColor;
}

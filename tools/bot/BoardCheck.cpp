/*
 * Compares the board model with the turn's own planners and with the objects on screen, and
 * returns one sentence per mismatch, so an empty list means the board is settled. The model check
 * runs on its own, and the fuller check starts from its list and adds the piece objects. Both read
 * the shared static board, so they judge whatever it holds at the moment of the call.
 */
#include "BoardCheck.h"

#include <cmath>

#include "app/WX_Utils.h"
#include "board/WX_Jubbet.h"
#include "board/WX_Jubbet_Checker.h"
#include "platform/core/GameObject.h"

namespace bot {

namespace {

using JT = WX_DefType::JUBBET_TYPE;

std::string At(int x, int y) {
  // Built by append: GCC 12 warns falsely of overlapping copies for "(" + ...
  std::string out = "(";
  out += std::to_string(x);
  out += ", ";
  out += std::to_string(y);
  out += ")";
  return out;
}

}  // namespace

// Looks for motion flags cell by cell first, then asks the fall, slide and refill planners what
// they would still do.
std::vector<std::string> BoardCheck::Unfilled(const WX_Jubbet_Checker& checker) {
  std::vector<std::string> out;
  const auto& board = WX_GamePlayDatas::JubbetTile;
  for (int x = 0; x < WX_GamePlayDatas::kColumns; ++x)
    for (int y = 0; y < WX_GamePlayDatas::kRows; ++y) {
      const WX_Data_Jubbet& c = board[x][y];
      if (c.isTween) out.push_back("cell " + At(x, y) + " is still moving after the turn");
      if (c.isWarpHole) out.push_back("cell " + At(x, y) + " is still coming out of a warp after the turn");
    }
  // Cells under blockers may stay empty by the rules; a cell the planners
  // would still fill may not.
  WX_Jubbet_Checker probe = checker;
  // An unset plan means nothing is left to do. Otherwise each move is reported by the cell it
  // would end in.
  auto report = [&](const WX_Jubbet_Checker::Plan& plan, const char* what) {
    if (!plan) return;
    for (const WX_Data_Move& m : *plan)
      out.push_back(std::string(what) + " to " + At(m.dstPosX, m.dstPosY) + " is left after the turn");
  };
  report(probe.CheckMoveDown(), "a fall");
  report(probe.CheckMoveDiagonal(), "a slide");
  report(probe.CheckAddJubbet(), "a refill");
  return out;
}

std::vector<std::string> BoardCheck::Unsettled(const WX_Jubbet_Checker& checker) {
  std::vector<std::string> out = Unfilled(checker);
  const auto& board = WX_GamePlayDatas::JubbetTile;
  for (int x = 0; x < WX_GamePlayDatas::kColumns; ++x)
    for (int y = 0; y < WX_GamePlayDatas::kRows; ++y) {
      const WX_Data_Jubbet& c = board[x][y];
      // Cells of these two types need no piece object, so only the others are held to the view
      // checks.
      if (c.JubbetType() == JT::EMPTY_1 || c.JubbetType() == JT::EMPTY_2) continue;
      engine::GameObject* go = c.JubbetGameObject;
      // Both pointers are read below, so a cell lacking either is reported once and left. The
      // later checks are independent, and one cell can add several messages.
      if (!go || !c.JubbetClass) {
        out.push_back("cell " + At(x, y) + " has no piece object");
        continue;
      }
      if (!go->activeInHierarchy()) out.push_back("the piece of cell " + At(x, y) + " is hidden");
      if (c.JubbetClass->PosX != x || c.JubbetClass->PosY != y)
        out.push_back("the piece of cell " + At(x, y) + " thinks it is at " +
                      At(c.JubbetClass->PosX, c.JubbetClass->PosY));
      // Positions are compared per axis with half a unit of slack: 0.4 off passes, 0.6 is
      // reported.
      engine::Vec3 want = WX_Utils::GetPos(x, y), got = go->localPosition();
      if (std::abs(want.x - got.x) > 0.5f || std::abs(want.y - got.y) > 0.5f)
        out.push_back("the piece of cell " + At(x, y) + " stands off its cell");
    }
  return out;
}

}  // namespace bot

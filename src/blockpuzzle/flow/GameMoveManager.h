#pragma once
// The moves left on a block stage, and its label: a number, or the
// unlimited mark on a stage without a move limit.
#include <string>

#include "blockpuzzle/board/BlockBoardLinks.h"
#include "platform/core/Component.h"

namespace engine {
class TextMesh;
}

namespace blockpuzzle {

class GameMoveManager : public engine::Component, public BlockMovesLink {
 public:
  std::string UnlimitedMark = "∞";
  engine::TextMesh* Label_Move = nullptr;
  int maxMoves = 0;
  int currentMoves = 0;
  bool isUnlimited = false;
  bool isSetUnlimitedView = false;

  void SetUnlimited(bool unlimited) override { isUnlimited = unlimited; }
  void ResetMoves(int moves) override;
  bool CheckMoves() const override { return currentMoves > 0; }
  bool UseMoves() override;
  int GetCurrentMoves() const override { return currentMoves; }
  void Add5Moves();
  void SetMoveCurrentView();
};

}  // namespace blockpuzzle

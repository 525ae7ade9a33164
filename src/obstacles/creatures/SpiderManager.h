#pragma once
// Spiders: each sits on a webbed piece. Once a turn every idle spider shoots
// a thread at one of its eight neighbours and crawls onto it, a fresh piece
// before one of its own webs; the cell it leaves stays webbed. A clear beside
// it or a cannon's ray stuns it: it sits out that turn's move and the next.
#include <optional>
#include <vector>

#include "board/WX_Data_Jubbet.h"
#include "board/WX_Jubbet.h"
#include "platform/core/time/Routine.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

class SpiderManager {
 public:
  // Owns the routines and tweens the manager starts besides its phase.
  engine::Component* mOwner = nullptr;
  using SpiderState = WX_Jubbet::SpiderState;

  virtual ~SpiderManager() = default;

  static constexpr float kCrawl = 0.4f;
  static constexpr float kAfterMoves = 0.1f;

  // From the first move of a phase until the last one started has arrived.
  bool mIsSpiderMoving = false;

  // Some cell of the board holds a spider.
  bool ExistSpider() const;
  // The spider phase; the turn waits for it.
  engine::Routine ChangeState();
  engine::Routine MoveSpiderCoroutine(std::vector<Data_JubbetPos> idle);
  // Stuns every spider left, right, above and below a cleared cell.
  virtual void ProcessUpDownLeftRightJubbets(int posX, int posY);
  // A spider on the cell is stunned; any other cell is left alone.
  void SetSpiderStun(int posX, int posY);
  // Rule: a free fresh neighbour at random, else a free webbed one; none
  // when the spider is hemmed in. `reserved` are this phase's destinations.
  static std::optional<Data_JubbetPos> GetDestinationJubbet(int posX, int posY,
                                                            const std::vector<Data_JubbetPos>& reserved);
  engine::Routine MoveSpider(Data_JubbetPos spider, Data_JubbetPos destination);
  engine::Routine AnimateShot(Data_JubbetPos spider, Data_JubbetPos destination);
  engine::Routine AnimateWeb(Data_JubbetPos spider, Data_JubbetPos destination);
  void SpiderMoveTween(Data_JubbetPos spider, Data_JubbetPos destination);
  void SpiderTweenComplete(Data_JubbetPos spider, Data_JubbetPos destination);

  // The state a spider cell's view shows (Idle without a view).
  static SpiderState StateAt(int posX, int posY);

 private:
  int inFlight_ = 0;
};

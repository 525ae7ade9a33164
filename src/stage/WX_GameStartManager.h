#pragma once
// Turns the choice to play a stage into a started stage, on the world map's
// object "GameStartManager": the chapter to come back to, a life check, the
// game-start request with the boosts bought for the play, and on its answer
// the play's keys, one life spent and the move into "GamePlay". In guest play
// the answer arrives inside the request, so all of it runs within GameStart.
#include <any>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"

class HeartManager;
class PopUp_Heart;

class WX_GameStartManager : public engine::Component {
 public:
  static constexpr const char* ObjectName = "GameStartManager";

  int currentStageNum = 0;
  // The pre-stage boost panel's bought flags (WX_BoostsBuyManager.isBuy_01..04).
  std::function<bool(int boost)> IsBought;
  // The lives manager and the lives shop of the map. Without them (a stage
  // entered straight from the title) they are found by name, and a lives
  // manager of its own spends the life.
  HeartManager* mHeartManager = nullptr;
  PopUp_Heart* mPopUp_Heart = nullptr;

  // The chapter the map returns to (WX_ChapterMover.LastPalyedChapter).
  static inline int LastPalyedChapter = -1;

  void GameStart(int stage);
  void WX_Protocol_GameStart_Response(const std::any& answer);

  // The manager on "GameStartManager", made under the current scene's root
  // when the map has none yet.
  static WX_GameStartManager* FindOrCreate();
  // The stage-start path for callers that have no map popup (--stage).
  static void StartStage(int stage);

  WX_MESSAGES(WX_GameStartManager,
              {"WX_Protocol_GameStart_Response", &WX_GameStartManager::WX_Protocol_GameStart_Response},
              {"GameStart", &WX_GameStartManager::GameStartMsg})

 private:
  void GameStartMsg(const std::any& stage);
  HeartManager* Hearts();
};

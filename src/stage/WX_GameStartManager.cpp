/*
 * Takes the player from a chosen stage number into the stage scene in two steps. GameStart
 * remembers the stage, stops at the lives shop when no life is left, and otherwise sends the start
 * request with the boost codes. The answer arrives later in WX_Protocol_GameStart_Response, which
 * stores the session data, spends a life and changes scene.
 */
#include "stage/WX_GameStartManager.h"

#include "app/progress/SyncManager.h"
#include "economy/lives/HeartManager.h"
#include "economy/lives/LivesShop.h"
#include "app/WX_AppNeighbours.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/records/PlayAnswerRecords.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/base/Log.h"
#include "platform/core/SceneManager.h"
#include "protocol/InfoRequests.h"
#include "protocol/PlayRequests.h"
#include "stage/WX_StageRules.h"
#include "stage/slides/SlideHooks.h"

void WX_GameStartManager::GameStart(int stage) {
  LastPalyedChapter = WX_StageRules::ChapterOfStage(stage);
  WX_AppJoin::Map().SetLastPlayedChapter(LastPalyedChapter);
  // Kept for the answer, whose handler copies this number into the play data.
  currentStageNum = stage;
  if (Hearts()->GetCurrentHeartCount() <= 0) {
    // Nothing is sent and nothing spent: the lives shop offers more.
    PopUp_Heart* shop = mPopUp_Heart;
    if (!shop)
      if (auto* go = engine::GameObject::Find(PopUp_Heart::ObjectName)) shop = go->GetComponent<PopUp_Heart>();
    if (shop)
      shop->ShowPopUp();
    else
      spdlog::warn("WX_GameStartManager: no life left for stage {}, and no lives shop in this scene", stage);
    return;
  }
  // Boosts are numbered 1 to 4; with no IsBought callback set, each counts as not bought.
  auto bought = [this](int boost) { return IsBought && IsBought(boost); };
  const auto codes = WX_StageRules::BoostCodes(bought(1), bought(2), bought(3), bought(4));
  WX_Protocol_GameStart::Request(ObjectName, std::to_string(stage), codes[0], codes[1], codes[2], codes[3]);
  if (SyncManager::CurrentGameState == SyncManager::DefCurrentGameState::Guest)
    WX_Protocol_Log::Request("m_playcount_nf");
}

void WX_GameStartManager::GameStartMsg(const std::any& stage) {
  // The cast matches only a value stored as int; a long or a string takes the error branch.
  if (const int* n = std::any_cast<int>(&stage))
    GameStart(*n);
  else
    spdlog::error("WX_GameStartManager: GameStart needs a stage number");
}

void WX_GameStartManager::WX_Protocol_GameStart_Response(const std::any& answer) {
  const auto* a = std::any_cast<WOBBLIX_GameStart>(&answer);
  if (!a) {
    spdlog::error("WX_GameStartManager: the game-start answer is not a game-start record; staying on the map");
    if (auto* m = WX_SceneManager::FindInstance()) m->HideLoading_Force();
    return;
  }
  // The play data must be in place before the move, since the stage looks up its record by
  // GameStageNum when it starts. The life is spent only here, so a request without a valid answer
  // costs none.
  WX_GamePlayDatas::Session_Key = a->session_key.value_or("");
  WX_GamePlayDatas::GameStageNum = currentStageNum;
  WX_GamePlayDatas::GID = a->gid.value_or("");
  Hearts()->UseHeart();
  SlideHooks::Move("GamePlay");
}

HeartManager* WX_GameStartManager::Hearts() {
  if (!mHeartManager) mHeartManager = HeartManager::Find();
  if (!mHeartManager) {
    // Switched off: no labels to write and no refill routine of its own;
    // the map's manager runs the refill when the map is shown.
    auto* go = engine::GameObject::Create(HeartManager::ObjectName, gameObject());
    go->SetActive(false);
    mHeartManager = go->AddComponent<HeartManager>();
    mHeartManager->Init();
  }
  return mHeartManager;
}

// Reuses an existing manager; otherwise makes one under the WorldMap scene's root, or under the
// target scene's root when there is no such map.
WX_GameStartManager* WX_GameStartManager::FindOrCreate() {
  if (auto* go = engine::GameObject::Find(ObjectName))
    if (auto* m = go->GetComponent<WX_GameStartManager>()) return m;
  engine::GameObject* parent = engine::SceneManager::SceneRoot("WorldMap");
  if (!parent) {
    auto* scene = engine::SceneManager::TargetScene();
    parent = scene ? scene->root() : nullptr;
  }
  auto* go = engine::GameObject::Create(ObjectName, parent);
  return go->AddComponent<WX_GameStartManager>();
}

void WX_GameStartManager::StartStage(int stage) { FindOrCreate()->GameStart(stage); }

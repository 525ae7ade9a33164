/*
 * Puts a background, the block board and a status label in a scene and runs one stage there. Build
 * wires the parts, Start clears the touch state and starts the stage, and LateUpdate shows the
 * counts. One BlockBoardStandIns object answers all the board's links, so moves, score and goals
 * share one state.
 */
#include "blockpuzzle/BlockBoardScene.h"

#include <algorithm>

#include "blockpuzzle/BlockBoard.h"
#include "blockpuzzle/BlockPercentChecker.h"
#include "blockpuzzle/BlockProtocol.h"
#include "blockpuzzle/BlockTouchManager.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"

namespace blockpuzzle {

bool BlockBoardStandIns::UseMoves() {
  if (moves <= 0) return false;
  --moves;
  return true;
}

void BlockBoardStandIns::AddScoreThread(const std::string& counterStr) {
  ++gathered;
  tags.push_back(counterStr);
}

void BlockBoardStandIns::AddScoreThreadComplete(const std::string& counterStr) {
  // Removes every equal tag, and the action closes only once no tag is left. With tags a, a, b and
  // 3 blocks gathered, completing a leaves b; completing b then adds 3 to popped and counts one
  // action.
  std::erase(tags, counterStr);
  if (!tags.empty()) return;
  spdlog::debug("block board stand-in: an action of {} blocks, not scored", gathered);
  popped += gathered;
  ++actions;
  gathered = 0;
}

bool BlockBoardStandIns::CheckGameClear() {
  // A goal whose switch is off counts as met, so with both off this returns true.
  return (!goals.ClearMaterialSwitch || material >= goals.CollectMaterial) &&
         (!goals.ClearSugarSwitch || sugar >= goals.CollectSugar);
}

bool BlockBoardStandIns::CheckPercentForMiss() {
  if (!goals.ClearDestroySwitch || !percent) return true;
  // RemoveCubePer is the percentage to remove, so the rest may be missed: 80 allows a miss share
  // of up to about 0.2, so 0.15 passes and 0.25 fails.
  return percent->CalcMissPercent() <= 1.0f - float(percent->RemoveCubePer) / 100.0f;
}

void BlockBoardStandIns::SetGuage(int per) { spdlog::debug("block board stand-in: gauge {} %", per); }
void BlockBoardStandIns::SetSugarGuage() { spdlog::debug("block board stand-in: sugar {}", sugar); }

void BlockBoardStandIns::End(const char* how) {
  spdlog::info("block stage {}: {} (the stage flow is stood in for)", GamePlayDatas::GameStageNum, how);
  // Only the first end adds the hold, so later ones do not stack it; result still takes the latest
  // end.
  if (ends++ == 0) BlockTouchManager::AddTouch("GameOver");
  result = how;
}

void BlockBoardScene::Build(engine::Scene& scene) {
  engine::GameObject* root = scene.root();
  engine::GameObject* back = engine::GameObject::Create("Img_Background", root);
  back->SetLocalPosition({0, 0, 50});
  back->AddComponent<engine::Sprite>("blocks/Background", engine::Vec2{640, 960});
  auto* self = root->AddComponent<BlockBoardScene>();
  self->mBoard = BlockBoard::Build(root);
  self->mFlow.percent = self->mBoard->parts().percent;
  self->mBoard->Join({self->mFlow, self->mFlow, self->mFlow, self->mFlow});
  engine::GameObject* status = engine::GameObject::Create("Label_Status", root);
  status->SetLocalPosition({0, 300, -20});
  self->mStatus = status->AddComponent<engine::TextMesh>("", 30);
  self->mStatus->SetOutline(engine::Color{40, 40, 90, 255});
  // Zero or less keeps the default stage 1.
  if (engine::Engine::Options().stage > 0) self->stageNum = engine::Engine::Options().stage;
}

void BlockBoardScene::Start() {
  // The touch list is static, so a "GameOver" hold from an earlier stage would otherwise still be
  // there.
  BlockTouchManager::Reset();
  // The data tree is static too and is requested only when none is held.
  if (!GamePlayDatas::GAMEINFOs) Protocol_GameInfo::Request();
  GamePlayDatas::GameStageNum = stageNum;
  started = mBoard->StartStage();
}

void BlockBoardScene::LateUpdate() {
  std::string text = "Block stage " + std::to_string(stageNum);
  if (!started) text += ": not started";
  else {
    text += mFlow.unlimited ? "  Moves -" : "  Moves " + std::to_string(mFlow.moves);
    text += "  Popped " + std::to_string(mFlow.popped);
    if (!mFlow.result.empty()) text += "  (" + mFlow.result + ")";
  }
  // The text is composed anew on each call, but the label is touched only when it differs.
  if (mStatus->text() != text) mStatus->SetText(text);
}

}  // namespace blockpuzzle

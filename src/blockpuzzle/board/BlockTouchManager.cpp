#include "blockpuzzle/board/BlockTouchManager.h"

#include <algorithm>

#include "blockpuzzle/board/Block.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "platform/core/GameObject.h"
#include "platform/core/input/Input.h"

namespace blockpuzzle {

void BlockTouchManager::Reset() {
  GamePlayDatas::TouchType = DefType::ZR_TouchType::Normal;
  touchIDList.clear();
}

void BlockTouchManager::RemoveTouch(std::string_view name) {
  auto it = std::find(touchIDList.begin(), touchIDList.end(), name);
  if (it != touchIDList.end()) touchIDList.erase(it);
}

int BlockTouchManager::HoldCount(std::string_view name) {
  return static_cast<int>(std::count(touchIDList.begin(), touchIDList.end(), name));
}

void BlockTouchManager::Update() {
  // What lay under the finger as it went down: a press that a popup button
  // took stays that button's, even when its popup closed in this frame and
  // bared the block behind it.
  engine::GameObject* go = engine::Input::PointerDownObject();
  if (!go || !go->activeInHierarchy() || go->name().find("Block") == std::string::npos) return;
  if (auto* view = go->GetComponent<Block>()) view->ClickBlock();
}

}  // namespace blockpuzzle

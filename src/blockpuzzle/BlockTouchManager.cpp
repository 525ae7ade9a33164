/*
 * Turns a pointer press into a click on the block view under it, and keeps a list of named holds
 * in which a name may stand more than once.
 */
#include "blockpuzzle/BlockTouchManager.h"

#include <algorithm>

#include "blockpuzzle/Block.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "platform/core/BoxCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"

namespace blockpuzzle {

void BlockTouchManager::Reset() {
  GamePlayDatas::TouchType = DefType::ZR_TouchType::Normal;
  touchIDList.clear();
}

void BlockTouchManager::RemoveTouch(std::string_view name) {
  // Releases one hold only: a name added twice still has a HoldCount of 1 afterwards. An unknown
  // name changes nothing.
  auto it = std::find(touchIDList.begin(), touchIDList.end(), name);
  if (it != touchIDList.end()) touchIDList.erase(it);
}

int BlockTouchManager::HoldCount(std::string_view name) {
  return static_cast<int>(std::count(touchIDList.begin(), touchIDList.end(), name));
}

void BlockTouchManager::Update() {
  if (!engine::Input::GetPointerDown()) return;
  const engine::Vec3 p = engine::Input::PointerPosition();
  engine::BoxCollider* hit = engine::Input::Pick({p.x, p.y}, 2500);
  if (!hit) return;
  engine::GameObject* go = hit->gameObject();
  // The name is tested before the component, so a block view's object needs "Block" in its name to
  // be clickable.
  if (go->name().find("Block") == std::string::npos) return;
  if (auto* view = go->GetComponent<Block>()) view->ClickBlock();
}

}  // namespace blockpuzzle

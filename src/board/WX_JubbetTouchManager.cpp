/*
 * Reads the pointer each frame and routes it either to an active booster or to the drag manager,
 * never to both. The static lock list is separate from that routing: Update does not test it, and
 * the drag manager does so itself in SetJubet and Reset.
 */
#include "board/WX_JubbetTouchManager.h"

#include <algorithm>

#include "board/WX_Jubbet.h"
#include "board/WX_JubbetDragManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "board/Chocolate.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/input/Input.h"

void WX_JubbetTouchManager::RemoveTouch(std::string_view name) {
  // One entry goes per call, so a name added twice needs two removals before IsTouch can turn
  // false.
  auto it = std::find(touchIDList.begin(), touchIDList.end(), name);
  if (it != touchIDList.end()) touchIDList.erase(it);
}

engine::GameObject* WX_JubbetTouchManager::PickAt(const char* nameContains) {
  engine::Vec3 p = engine::Input::PointerPosition();
  engine::BoxCollider* hit = engine::Input::Pick({p.x, p.y}, 2500);
  if (!hit) return nullptr;
  engine::GameObject* go = hit->gameObject();
  // Only the object hit is tested by name; if something else is in front, the result is null.
  return go->name().find(nameContains) != std::string::npos ? go : nullptr;
}

void WX_JubbetTouchManager::Update() {
  if (!engine::Input::UIEnabled()) return;
  using B = WX_BoardBoosters::Booster;
  WX_BoardBoosters& boosters = mJoin.Boosters();
  auto tapPiece = [&boosters](B booster) {
    // The piece under the finger as it went down, not one a popup that
    // took the press bared in this frame.
    engine::GameObject* go = engine::Input::PointerDownObject();
    if (!go || !go->activeInHierarchy()) return;
    if (go->name().find("Jubbet") != std::string::npos) {
      // Chocolate is a target for the hammer only; the other boosters need an object with a piece
      // view.
      if (auto* view = go->GetComponent<WX_Jubbet>())
        boosters.BoosterTouchJubbet(booster, view->PosX, view->PosY);
    } else if (booster == B::Hammer && go->name().find("Chocolate") != std::string::npos) {
      if (auto* c = go->GetComponent<Chocolate>())
        boosters.BoosterTouchJubbet(booster, c->PosX, c->PosY);
    }
  };
  for (B b : {B::Wand, B::Hammer, B::Swap})
    if (boosters.IsBoosterActive(b)) {
      tapPiece(b);
      // While a booster is active the frame ends here, so the same press cannot also draw a line.
      return;
    }

  if (!mJubbetDragManager) return;
  if (engine::Input::GetPointer()) {
    engine::GameObject* go = PickAt("Jubbet");
    // The mover can refuse new pieces, but a release below is still passed on, so a line already
    // begun can end.
    if (go && mWX_Jubbet_Mover && mWX_Jubbet_Mover->AllowUseItem && !boosters.WandAllowItemTouch())
      mJubbetDragManager->SetJubet(go);
  } else if (engine::Input::GetPointerUp()) {
    mJubbetDragManager->Reset();
  }
}

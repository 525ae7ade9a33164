#pragma once
// Small helpers the creature managers share to switch the sub-objects and
// clips of a piece view; a view without that part is left alone.
#include "app/WX_Utils.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/time/Routine.h"
#include "platform/toolkit/ClipPlayer.h"

namespace creature_looks {

inline void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
inline void Show(engine::ClipPlayer* c, bool on) {
  if (!c) return;
  if (on) c->Show();
  else c->Hide();
}
// Shown and started from its first frame.
inline void Start(engine::ClipPlayer* c) {
  if (!c) return;
  c->Show();
  c->Play();
}
inline float Duration(const engine::ClipPlayer* c) { return c ? c->Duration() : 0.0f; }

inline WX_Data_Jubbet& Cell(int x, int y) { return WX_GamePlayDatas::JubbetTile[x][y]; }
inline WX_Jubbet* ViewAt(int x, int y) {
  return WX_GamePlayDatas::IsValidJubbetTilePos(x, y) ? Cell(x, y).JubbetClass : nullptr;
}

// A routine beside the phase, stopped with its owner (the board).
inline engine::RoutineHandle Run(engine::Component* owner, engine::Routine routine) {
  return engine::Routines::Start(std::move(routine), owner);
}
// The owner's life, for tween callbacks that must not outlive the scene.
inline std::shared_ptr<engine::detail::LifeToken> Life(engine::Component* owner) {
  return owner ? owner->lifeToken() : std::make_shared<engine::detail::LifeToken>();
}

// The grid position of a grid record (an emptied record's own PosX, PosY
// may read -1).
inline Data_JubbetPos PosOf(const WX_Data_Jubbet* cell) {
  const auto index = static_cast<int>(cell - &WX_GamePlayDatas::JubbetTile[0][0]);
  return {index / WX_GamePlayDatas::kRows, index % WX_GamePlayDatas::kRows};
}

}  // namespace creature_looks

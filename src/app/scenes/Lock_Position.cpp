/*
 * Enabling the object and receiving a layout message both restart one delayed move to x = 0.
 */
#include "app/scenes/Lock_Position.h"

#include "app/scenes/TransformExtensions.h"
#include "platform/core/GameObject.h"

void Lock_Position::OnEnable() { Restart(); }

void Lock_Position::BroadcastMessage_ChangeOrientation() { Restart(); }

void Lock_Position::Restart() {
  // Dropping the pending wait restarts the half second: calls at 0 s and 0.3 s give one move at
  // about 0.8 s, not two.
  if (routine_) StopRoutine(routine_);
  routine_ = StartRoutine(SetPosition_Coroutine());
}

engine::Routine Lock_Position::SetPosition_Coroutine() {
  co_await engine::WaitSeconds{0.5f};
  SetPosition();
}

void Lock_Position::SetPosition() {
  engine::GameObject* parent = gameObject()->parent();
  if (parent && parent->parent()) TransformExtensions::SetPosX(gameObject(), 0);
}

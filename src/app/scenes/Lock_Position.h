#pragma once
// Keeps a map object at world x = 0 once the layout has settled: half a
// second after it is switched on and after each layout message, the last
// message winning.
#include "platform/core/Component.h"
#include "platform/core/messages/Messages.h"
#include "platform/core/time/Routine.h"

class Lock_Position : public engine::Component {
 public:
  void OnEnable() override;
  void BroadcastMessage_ChangeOrientation();
  // World x to 0, y and z kept; only an object with a grandparent moves.
  void SetPosition();

  WX_MESSAGES(Lock_Position, {"BroadcastMessage_ChangeOrientation", &Lock_Position::BroadcastMessage_ChangeOrientation})

 private:
  engine::Routine SetPosition_Coroutine();
  void Restart();

  engine::RoutineHandle routine_;
};

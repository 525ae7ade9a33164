#pragma once
// The "SyncManager" scene object: the game-data logic is class-level in
// SyncManager; this component gives it its first-frame step and the names
// that the transport sends it.
#include <any>

#include "platform/core/messages/Messages.h"

class SyncManagerComponent : public engine::Component {
 public:
  static constexpr const char* ObjectName = "SyncManager";

  void Start() override;
  void DeleteGameDatas();
  void WX_Protocol_GameInfo_Response();

  WX_MESSAGES(SyncManagerComponent, {"WX_Protocol_GameInfo_Response", &SyncManagerComponent::WX_Protocol_GameInfo_Response})
};

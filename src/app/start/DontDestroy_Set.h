#pragma once
// The persistent root of the title scene: keeps itself (and everything under
// it) across scene loads, sets the sound volumes from the switches, may wipe
// the local state, and writes the start flags.
#include "app/progress/SyncManagerComponent.h"
#include "platform/core/draw/Camera.h"
#include "platform/core/GameObject.h"

class DontDestroy_Set : public engine::Component {
 public:
  // The set-up values come in with the component: its creation step reads them.
  explicit DontDestroy_Set(bool preferenceReset = false, SyncManagerComponent* syncManager = nullptr)
      : PreferenceReset(preferenceReset), mSyncManager(syncManager) {}

  bool PreferenceReset = false;
  engine::ComponentRef<SyncManagerComponent> mSyncManager;
  engine::ComponentRef<engine::Camera> mCamera;

  void Awake() override;
  void Start() override;
};

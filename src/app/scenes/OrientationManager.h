#pragma once
// The game is portrait only. The manager gives the 2D cameras the 640 x 960
// design resolution, fixes the screen orientation around scene moves, and a
// little after each layout pass sends "BroadcastMessage_ChangeOrientation"
// to the current scene's root object.
#include <string>

#include "app/Singleton.h"
#include "platform/core/draw/Camera.h"
#include "platform/core/time/Routine.h"

class OrientationManager : public Singleton<OrientationManager> {
 public:
  enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
  static constexpr int NativeWidth = 640;
  static constexpr int NativeHeight = 960;
  static constexpr const char* LayoutMessage = "BroadcastMessage_ChangeOrientation";

  explicit OrientationManager(engine::Camera* spriteCamera = nullptr) : mSpriteCamera(spriteCamera) {}

  engine::ComponentRef<engine::Camera> mSpriteCamera;
  engine::ComponentRef<engine::Camera> mSpriteCamera_Error;

  static inline bool IsChange = false;
  // How the device is held, and the orientation the screen is held at.
  static inline ScreenOrientation DeviceOrientation = ScreenOrientation::Portrait;
  static inline ScreenOrientation ScreenOrientationSetting = ScreenOrientation::AutoRotation;

  static ScreenOrientation currentOrientation() { return ScreenOrientation::Portrait; }
  static bool IsPortrait() { return true; }
  static void FixedOrientation();
  static void NotFixedOrientation() {}

  void ChangeOrientation() { SetPortrait(); }
  void UpdateRotation() { SetPortrait(); }
  engine::Camera* GetCamera() const { return mSpriteCamera.get(); }
  float GetScreenExtentsHeight() const;
  // Sends the layout message to the one object of that name, if any.
  static void CallBroadcastMessage(const std::string& goName);

  void Awake() override { SetPortrait(); }
  void OnEnable() override { SetPortrait(); }

  static void Reset();

 private:
  void SetPortrait();
  engine::Routine SetCommon();
};

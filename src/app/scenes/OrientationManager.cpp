/*
 * Sets the 2D cameras to the design height, then tells the current scene to lay itself out again.
 * Every entry point goes through SetPortrait, which sizes the cameras at once and leaves the
 * message to a routine.
 */
#include "app/scenes/OrientationManager.h"

#include "app/WX_AppNeighbours.h"
#include "app/scenes/WX_SceneManager.h"
#include "platform/core/messages/Messages.h"

void OrientationManager::FixedOrientation() {
  IsChange = false;
  // Any other value, such as PortraitUpsideDown, leaves the screen setting as it was.
  switch (DeviceOrientation) {
    case ScreenOrientation::Portrait:
    case ScreenOrientation::LandscapeLeft:
    case ScreenOrientation::LandscapeRight: ScreenOrientationSetting = DeviceOrientation; break;
    default: break;
  }
}

float OrientationManager::GetScreenExtentsHeight() const {
  // The orthographic size is half the visible height, so 480 gives 960.
  const engine::Camera* cam = mSpriteCamera ? mSpriteCamera.get() : engine::Camera::Main();
  return cam->orthographicSize() * 2.0f;
}

void OrientationManager::CallBroadcastMessage(const std::string& goName) {
  if (auto* go = engine::GameObject::Find(goName)) engine::SendMessage(go, LayoutMessage);
}

void OrientationManager::SetPortrait() {
  // The design space is 960 units tall: half of that is the camera's size.
  if (auto* cam = mSpriteCamera.get()) cam->SetOrthographicSize(NativeHeight / 2.0f);
  if (auto* cam = mSpriteCamera_Error.get()) cam->SetOrthographicSize(NativeHeight / 2.0f);
  // Each call starts a routine of its own; earlier ones are not cancelled.
  StartRoutine(SetCommon());
}

engine::Routine OrientationManager::SetCommon() {
  for (int i = 0; i < 3; ++i) co_await engine::WaitFixedSteps{1};
  for (const char* scene : {"Loader", "WorldMap", "GamePlay"}) {
    if (WX_SceneManager::CurrentSceneName == scene) {
      CallBroadcastMessage(scene);
      break;
    }
  }
  // Runs after the scene's message, and also when the current scene is none of the three.
  WX_AppJoin::Lessons().TutorialChangeOrientation();
}

void OrientationManager::Reset() {
  // The fields below are static and outlive the instance, so they are put back one by one.
  Singleton<OrientationManager>::Reset();
  IsChange = false;
  DeviceOrientation = ScreenOrientation::Portrait;
  ScreenOrientationSetting = ScreenOrientation::AutoRotation;
}

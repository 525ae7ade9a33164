#pragma once
// Development and platform-difference behaviours. The game's code refers to
// none of them; the program adds the FPS display only with --developer.
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/scenes/ScreenComponents.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/TextMesh.h"

// The version and the frame rate of the last closed window of over a second.
class FPSDisplay : public engine::Component {
 public:
  explicit FPSDisplay(std::string version = "") : GameVersion(std::move(version)) {}
  std::string GameVersion;
  float timeA = 0;
  int fps = 0;
  int lastFPS = 0;

  void Start() override;
  void Update() override;
  std::string Text() const;

 private:
  engine::ComponentRef<engine::TextMesh> label_;
};

// Forces the draw order of its object's material every frame.
class TestOrder : public engine::Component {
 public:
  int _orderLayer = 0;
  std::shared_ptr<RenderMaterial> material;
  void Update() override {
    if (material) material->renderQueue = _orderLayer;  // no material: nothing to do
  }
};

// Plays animator states from keys: A, S, D play, Q hides, W shows. The
// animator object answers the named message "Play" with the state's name.
class AnimationTest : public engine::Component {
 public:
  engine::ObjectRef mAnimator;
  void OnEnable() override;
  void Update() override;
};

enum class WX_RuntimePlatform { Android, IPhone, Desktop };

class WX_Platform {
 public:
  static inline WX_RuntimePlatform Current = WX_RuntimePlatform::Desktop;
};

class ShowPlatformTarget : public engine::Component {
 public:
  ShowPlatformTarget(WX_RuntimePlatform p, engine::GameObject* target) : platform(p), goTarget(target) {}
  WX_RuntimePlatform platform;
  engine::ObjectRef goTarget;
  void Awake() override;
};

class RemovePlatformTarget : public engine::Component {
 public:
  RemovePlatformTarget(WX_RuntimePlatform p, engine::GameObject* target) : platform(p), goTarget(target) {}
  WX_RuntimePlatform platform;
  engine::ObjectRef goTarget;
  void Awake() override;
};

// Writes its two texts under their names and reads them back; a value that is
// not text reads as absent.
struct ExampleObjectISerializable {
  std::optional<std::string> m_text_1, m_text_2;
  void GetObjectData(std::map<std::string, std::any>& info) const;
  static ExampleObjectISerializable FromData(const std::map<std::string, std::any>& info);
};

struct ExampleObjectSerializableAttribute {
  std::string m_text_1, m_text_2, m_text_3;
};

class EditPivotBehaviour : public engine::Component {};
class TestSceneScript : public engine::Component {};

// Rebuilds the texts below it whenever its object is switched on.
class Root_Loading : public engine::Component {
 public:
  void OnEnable() override;
};

/*
 * Builds a scene of a background, two labels and a row of seven tappable pieces. Build creates the
 * objects and starts a tween that pops each piece up to full size. Each piece then carries a
 * DemoBob, whose routine starts in Start, waits out its own delay and moves the piece up and down
 * without end.
 */
#include "platform/core/DemoScene.h"

#include "platform/base/Random.h"
#include "platform/core/BoxCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/TextLabel.h"
#include "platform/core/Tween.h"

namespace engine {

namespace {

const char* const kColours[] = {"Red", "Yellow", "Orange", "Green", "Purple", "Blue", "Black"};

// Bobs up and down forever; a tap spins it.
class DemoBob : public Component {
 public:
  explicit DemoBob(float delay) : delay_(delay) {}
  void Start() override { StartRoutine(Bob()); }
  void OnClick() override {
    Tween::RotateTo(gameObject(), gameObject()->localRotationZ() + 360, 0.6f, Ease::BackOut);
  }

 private:
  Routine Bob() {
    // The different delays keep the row from moving in step.
    co_await WaitSeconds{delay_};
    // Home is read once, so every bob returns to the same place and small errors cannot add up.
    Vec3 home = gameObject()->localPosition();
    for (;;) {
      Tween::MoveLocalTo(gameObject(), home + Vec3{0, 40, 0}, 0.5f, Ease::SineInOut);
      // Waits as long as the tween lasts, so the way up is over before the way down begins.
      co_await WaitSeconds{0.5f};
      Tween::MoveLocalTo(gameObject(), home, 0.5f, Ease::BounceOut);
      co_await WaitSeconds{0.5f};
    }
  }
  float delay_;
};

void Build(Scene& scene) {
  GameObject* root = scene.root();
  auto* bg = GameObject::Create("Background", root);
  bg->SetLocalPosition({0, 0, 10});
  bg->AddComponent<SpriteRenderer>("board/Stage_Background", Vec2{640, 960});

  auto* title = GameObject::Create("Title", root);
  title->SetLocalPosition({0, 300, -1});
  auto* label = title->AddComponent<TextLabel>("Wobblix", 72);
  label->SetColor({255, 240, 120, 255});
  label->SetOutline(Color{90, 40, 120, 255});

  auto* hint = GameObject::Create("Hint", root);
  hint->SetLocalPosition({0, -320, -1});
  hint->AddComponent<TextLabel>("Tap a jubbet", 32);

  for (int i = 0; i < 7; ++i) {
    auto* j = GameObject::Create(std::string("Jubbet_") + kColours[i], root);
    // Centres the row on x = 0: the first piece stands at -264 and the last at -264 + 88 * 6 =
    // 264.
    j->SetLocalPosition({-264.0f + 88.0f * i, 0, -2});
    // Starts at zero size, for the ScaleTo below to grow it.
    j->SetLocalScale({0, 0, 1});
    j->AddComponent<SpriteRenderer>(std::string("pieces/Jubbet_") + kColours[i], Vec2{80, 80});
    j->AddComponent<BoxCollider>(Vec2{80, 80});
    j->AddComponent<DemoBob>(0.1f * i + Random::Range(0.0f, 0.05f));
    TweenOptions pop;
    pop.delay = 0.05f * i;
    Tween::ScaleTo(j, {1, 1, 1}, 0.4f, Ease::BackOut, pop);
  }
}

}  // namespace

// "Loader" is the default firstScene in EngineOptions, so this must run before Engine::Start loads
// it.
void RegisterDemoScene() { SceneManager::Register("Loader", Build); }

}  // namespace engine

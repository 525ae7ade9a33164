/*
 * A label is filled and made opaque, then two tweens on its own object lift it and drive
 * alphaValue, which TweenUpdate copies to the text mesh.
 */
#include "clearing/effects/WX_EffectLabel_Score.h"

#include "platform/core/GameObject.h"
#include "platform/core/time/Tween.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/TextMesh.h"

void WX_EffectLabel_Score::Awake() {
  if (!mLabel) mLabel = gameObject()->GetComponent<engine::TextMesh>();
}

void WX_EffectLabel_Score::ShowTextEffect(int score, WX_DefType::JUBBET_COLOR colorType) {
  if (!mLabel) return;
  const int c = static_cast<int>(colorType);
  // A colour outside this range keeps the font the label already has.
  if (c >= static_cast<int>(WX_DefType::JUBBET_COLOR::RED) && c <= static_cast<int>(WX_DefType::JUBBET_COLOR::BLUE))
    mLabel->SetFont(Font_YellowScore);
  alphaValue = 1;
  mLabel->SetText(std::to_string(score));
  TweenUpdate();

  engine::GameObject* go = gameObject();
  // A reused label may still carry the tail of its last rise.
  engine::Tween::StopAll(go);
  // The start is read only now, so the spawner must place the label before this call. A label at y
  // 100 ends at 160.
  const engine::Vec3 from = go->localPosition();
  engine::Tween::MoveLocalTo(go, {from.x, from.y + kRise, from.z}, kDuration, engine::Ease::QuadIn);
  engine::Tween::ValueTo(
      1, 0, kDuration, engine::Ease::QuadIn,
      [this](float v) {
        alphaValue = v;
        TweenUpdate();
      },
      {}, go);
}

void WX_EffectLabel_Score::TweenUpdate() {
  if (mLabel) mLabel->SetAlpha(alphaValue);
}

void WX_Effect_Jubbet_Explosion::AnimComplete() {
  if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->Play("Idle");
}

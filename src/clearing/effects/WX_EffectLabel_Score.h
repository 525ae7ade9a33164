#pragma once
// The floating score over a cleared cell: the points rise 60 units and fade
// out in 0.8 s. Rides on the pooled template "EffectLabel_Score".
#include <string>

#include "board/WX_DefType.h"
#include "platform/core/Component.h"

namespace engine {
class TextMesh;
}

class WX_EffectLabel_Score : public engine::Component {
 public:
  engine::TextMesh* mLabel = nullptr;
  float alphaValue = 1;

  // Score fonts of the template; every piece colour shows the yellow one.
  std::string Font_RedScore, Font_BlueScore, Font_PurpleScore, Font_YellowScore, Font_GreenScore,
      Font_OrangeScore;

  void Awake() override;
  void ShowTextEffect(int score, WX_DefType::JUBBET_COLOR colorType);
  void TweenUpdate();

  static constexpr float kRise = 60;
  static constexpr float kDuration = 0.8f;
};

// Puts a pooled explosion back to rest when its clip has ended.
class WX_Effect_Jubbet_Explosion : public engine::Component {
 public:
  void AnimComplete();
};

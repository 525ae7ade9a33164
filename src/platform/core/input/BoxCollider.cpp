#include "platform/core/input/BoxCollider.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace engine {

std::vector<BoxCollider*>& BoxCollider::Live() {
  static std::vector<BoxCollider*> live;
  return live;
}

void BoxCollider::Enlist() {
  index_ = Live().size();
  Live().push_back(this);
}

// The last one takes the gone one's place.
BoxCollider::~BoxCollider() {
  auto& live = Live();
  live[index_] = live.back();
  live[index_]->index_ = index_;
  live.pop_back();
}

float BoxCollider::WorldZ() const { return gameObject()->TransformPoint(center_).z; }

bool BoxCollider::Contains(Vec2 p) const {
  // Axis-aligned in world space: the object's rotation does not turn the box.
  Vec3 c = gameObject()->TransformPoint(center_);
  Vec3 s = gameObject()->lossyScale();
  float hw = size_.x * std::fabs(s.x) * 0.5f, hh = size_.y * std::fabs(s.y) * 0.5f;
  return p.x >= c.x - hw && p.x <= c.x + hw && p.y >= c.y - hh && p.y <= c.y + hh;
}

}  // namespace engine

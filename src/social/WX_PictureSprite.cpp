/*
 * Scales a downloaded picture by its longer side so that it keeps its proportions, and finds
 * earlier pictures again by the name Make gives them.
 */
#include "social/WX_PictureSprite.h"

#include <algorithm>

#include "platform/toolkit/Sprite.h"

namespace WX_PictureSprite {

engine::GameObject* Make(engine::GameObject* parent, const WX_Texture& texture, float scale, engine::Vec3 pos) {
  if (!parent || texture.sprite.empty() || texture.width <= 0 || texture.height <= 0) return nullptr;
  auto* go = engine::GameObject::Create(Name, parent);
  // A 200 x 100 picture gives fit 0.25 and so a 50 x 25 sprite.
  const float fit = PictureSize / float(std::max(texture.width, texture.height));
  go->AddComponent<engine::Sprite>(texture.sprite, engine::Vec2{texture.width * fit, texture.height * fit});
  go->SetLocalPosition(pos);
  go->SetLocalScale({scale, scale, scale});
  return go;
}

void Clear(engine::GameObject* parent) {
  if (!parent) return;
  for (auto* child : parent->children())
    if (child->name() == Name) engine::GameObject::Destroy(child);
}

}  // namespace WX_PictureSprite

#pragma once
// Short per-axis setters and adders on an object's transform, sprite alpha,
// and searches of an object's children.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

namespace engine {
class Tinted;
}  // namespace engine

class TransformExtensions {
 public:
  using GO = engine::GameObject;

  // World position.
  static void SetPosX(GO* t, float x);
  static void SetPosY(GO* t, float y);
  static void SetPosZ(GO* t, float z);
  static void SetPosXY(GO* t, float x, float y);
  static void SetPosYZ(GO* t, float y, float z);
  static void SetPosXZ(GO* t, float x, float z);
  // Local position.
  static void SetLocalPosX(GO* t, float x);
  static void SetLocalPosY(GO* t, float y);
  static void SetLocalPosZ(GO* t, float z);
  static void SetLocalPosXY(GO* t, float x, float y);
  static void SetLocalPosYZ(GO* t, float y, float z);
  static void SetLocalPosXZ(GO* t, float x, float z);
  static void AddLocalPosX(GO* t, float x);
  static void AddLocalPosY(GO* t, float y);
  static void AddLocalPosZ(GO* t, float z);
  static void AddLocalPosXY(GO* t, float x, float y);
  static void AddLocalPosYZ(GO* t, float y, float z);
  static void AddLocalPosXZ(GO* t, float x, float z);
  // Local scale.
  static void SetlocalScaleX(GO* t, float x);
  static void SetlocalScaleY(GO* t, float y);
  static void SetlocalScaleZ(GO* t, float z);
  static void SetlocalScaleXY(GO* t, float x, float y);
  static void SetlocalScaleYZ(GO* t, float y, float z);
  static void SetlocalScaleXZ(GO* t, float x, float z);
  // Degrees; the engine turns objects about z only.
  static void SetlocalRotateZ(GO* t, float z);

  // Keeps the colour, sets the alpha (0..1).
  static void SetAlpha(engine::Tinted* drawn, float alpha);

  template <class T>
  static T* GetOrAddComponent(engine::Component* c) {
    if (T* t = c->gameObject()->GetComponent<T>()) return t;
    return c->gameObject()->AddComponent<T>();
  }

  // The parent itself or its first active descendant with exactly this name.
  static GO* FindInAllChildren(GO* parent, std::string_view part);
  // Active descendants only; the parent is never a match.
  static GO* FindChildByTag(GO* parent, std::string_view tag);
  static std::vector<GO*> FindChildrenByTag(GO* parent, std::string_view tag);
  static void SetLayerOnAll(GO* t, int layer, bool includeInactive);
  static void SetTagOnAll(GO* t, const std::string& tag, bool includeInactive);
};

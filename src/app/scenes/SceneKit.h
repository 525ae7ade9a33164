#pragma once
// The scene builders' kit. A builder (the shops, the rewards, the social
// popups, the gate, the block board ...) makes its parts under a parent:
// each part an object of its own, named as the game finds it, carrying the
// component that does the work. It wires the parts to one another and hands
// back a set of them, a plain struct of pointers that the scene passes on
// to the builders after it.
#include <string>

#include "platform/core/GameObject.h"

namespace SceneKit {

// A part: an object named `name` under `parent` carrying a new T.
template <class T>
T* Part(engine::GameObject* parent, const std::string& name) {
  return engine::GameObject::Create(name, parent)->AddComponent<T>();
}

// A part whose object is switched off before T joins it, so T starts only
// when whoever wires it switches it on.
template <class T>
T* IdlePart(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->SetActive(false);
  return go->AddComponent<T>();
}

// A panel of the popup convention: T on the panel's root object, told its
// Switch (the child that shows and hides it) and its Main (what moves).
template <class T>
T* PanelPart(engine::GameObject* root, engine::GameObject* sw, engine::GameObject* main) {
  auto* p = root->AddComponent<T>();
  p->Switch = sw;
  p->Main = main;
  return p;
}

}  // namespace SceneKit

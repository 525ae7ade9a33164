#pragma once
// A popup of the popup pattern on its frame, with its titled panel.
#include <string>

#include "economy/popups/PopupBase.h"
#include "economy/popups/PopupKit.h"

namespace PromotionKit {

template <class T>
T* Popup(engine::GameObject* root, const std::string& name, float z, PopupMapLock& lock, engine::Vec2 size,
         const std::string& title, PopupKit::Frame& f) {
  f = PopupKit::MakeFrame(root, name, z);
  auto* p = f.root->template AddComponent<T>();
  p->Main = f.main;
  p->Switch = f.sw;
  p->SetMapTouch(&lock);
  PopupKit::Panel(f.main, size, title, size.y / 2 - 30);
  return p;
}

}  // namespace PromotionKit

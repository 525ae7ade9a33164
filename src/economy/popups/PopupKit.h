#pragma once
// Builders for the popups and slides of the sprite scenes: plain objects,
// sprites, labels, pressable buttons and the Switch / Main frame that every
// panel of the popup convention has.
#include <functional>
#include <optional>
#include <string>

#include "app/scenes/SceneKit.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/TextMesh.h"

namespace PopupKit {

inline constexpr engine::Color kInk{70, 40, 120, 255};
inline constexpr engine::Color kGold{255, 210, 63, 255};
inline constexpr engine::Color kWhite{255, 255, 255, 255};
inline constexpr engine::Color kDeep{40, 24, 90, 255};

engine::GameObject* Obj(engine::GameObject* parent, const std::string& name, engine::Vec3 pos = {});
engine::GameObject* Spr(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                        engine::Vec2 size, engine::Vec3 pos = {}, float slice = 0);
engine::TextMesh* Lbl(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                      engine::Vec3 pos, engine::Color color = kWhite, std::optional<engine::Color> outline = kDeep);
// A pressable button that calls fn, with sprite + "_Pressed" as its pressed
// look; its label sits a little above the centre so it reads on the raised
// face (and moves right of the jewel on the buy button).
engine::GameObject* Btn(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                        engine::Vec2 size, engine::Vec3 pos, const std::string& label, int fontSize,
                        std::function<void()> fn);

// A panel object that stays on (answers by name reach it) with its Switch
// child, a dimmed full-screen blocker and the moving Main under it.
struct Frame {
  engine::GameObject* root;
  engine::GameObject* sw;
  engine::GameObject* main;
};
Frame MakeFrame(engine::GameObject* parent, const std::string& name, float z);

// A panel component of type T on its frame, with its Switch and Main.
template <class T>
T* MakePanel(engine::GameObject* parent, const std::string& name, float z, Frame& f) {
  f = MakeFrame(parent, name, z);
  return SceneKit::PanelPart<T>(f.root, f.sw, f.main);
}

// The same for a popup, held by the map's drag lock.
template <class T, class Lock>
T* MakePopup(engine::GameObject* parent, const std::string& name, float z, Lock& lock, Frame& f) {
  T* p = MakePanel<T>(parent, name, z, f);
  p->SetMapTouch(&lock);
  return p;
}

// The panel background with its title ribbon.
engine::GameObject* Panel(engine::GameObject* main, engine::Vec2 size, const std::string& title, float titleY);

}  // namespace PopupKit

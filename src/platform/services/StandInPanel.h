#pragma once
// The look the local stand-ins share: a full-screen panel over everything
// else (the loading cover included), kept across scene loads, that takes
// every touch while it shows, with a card of text and buttons.
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/toolkit/TextMesh.h"

namespace engine::standin {

// In front of the busy indicator and the loading cover.
inline constexpr float kPanelZ = -950;

struct Panel {
  GameObject* root = nullptr;
  GameObject* card = nullptr;
};

// dimAlpha: how much of the game still shows through.
Panel Open(const std::string& name, Vec2 cardSize, std::uint8_t dimAlpha);
TextMesh* Label(GameObject* parent, const std::string& name, const std::string& text, int size, Vec3 pos,
                Color color = Color::White());
GameObject* Button(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size, Vec3 pos,
                   const std::string& label, std::function<void()> fn);

}  // namespace engine::standin

#pragma once
// Builders for the list lobby's screens and popups, made of the engine's UI
// kit: images, texts, buttons, and the popup frame whose child "Content" is
// the panel that BtnPopupTarget slides in and BtnCloseTarget slides out.
#include <string>

#include "economy/popups/PopupKit.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/ui/Button.h"
#include "platform/toolkit/ui/Image.h"
#include "platform/toolkit/ui/Text.h"

namespace LobbyKit {

engine::GameObject* Image(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                          engine::Vec2 size, engine::Vec3 pos, float slice = 0);
// White texts get the deep outline that keeps them readable on any art.
engine::ui::Text* Text(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                       engine::Vec3 pos, engine::Color color = PopupKit::kWhite);
// pressed: the sprite has a pressed look of its own (sprite + "_Pressed").
engine::ui::Button* Button(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                           engine::Vec2 size, engine::Vec3 pos, bool pressed = true);
// A button with a white label a little above its centre, on the raised face.
engine::ui::Button* LabelButton(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                engine::Vec2 size, engine::Vec3 pos, const std::string& label, int fontSize);

struct Popup {
  engine::GameObject* root;     // switched on while shown
  engine::GameObject* content;  // "Content", the panel that slides
  engine::GameObject* ribbon;   // the title ribbon on the panel
};
// The lobby's full panels are this tall: their ribbon then lies over the level
// grid's title, so no title of the screen behind shows above a panel.
inline constexpr float kPanelHeight = 740;

// A popup hidden under parent: a dimmed blocker over the whole screen and
// its panel with a title ribbon and a close button (BtnCloseTarget on it).
Popup MakePopup(engine::GameObject* parent, const std::string& name, float z, engine::Vec2 size,
                const std::string& title);

}  // namespace LobbyKit

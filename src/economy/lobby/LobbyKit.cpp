/*
 * Assembles lobby objects from small builders, each resting on the one before: PopupKit::Obj makes
 * the bare object, Image and Text dress it, Button adds touch, and MakePopup joins them into a
 * hidden frame. Callers fill the frame's content and show the popup by switching on its root.
 */
#include "economy/lobby/LobbyKit.h"

#include "economy/lobby/LobbyButtons.h"
#include "platform/core/input/BoxCollider.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace LobbyKit {

GameObject* Image(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size, Vec3 pos,
                  float slice) {
  GameObject* go = PopupKit::Obj(parent, name, pos);
  auto* image = go->AddComponent<engine::ui::Image>(sprite, size);
  if (slice > 0) image->SetBorders({slice, slice, slice, slice});
  return go;
}

engine::ui::Text* Text(GameObject* parent, const std::string& name, const std::string& text, int size, Vec3 pos,
                       engine::Color color) {
  GameObject* go = PopupKit::Obj(parent, name, pos);
  auto* t = go->AddComponent<engine::ui::Text>(text, size);
  t->SetColor(color);
  // Only white text is outlined here; a caller may still replace the outline, as LabelButton does
  // with a darker one.
  if (color == PopupKit::kWhite) t->SetOutline(PopupKit::kDeep);
  return t;
}

engine::ui::Button* Button(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size,
                           Vec3 pos, bool pressed) {
  GameObject* go = Image(parent, name, sprite, size, pos);
  go->AddComponent<engine::BoxCollider>(size);
  auto* b = go->AddComponent<engine::ui::Button>();
  // Only the name is built here, so a sprite without a "_Pressed" partner needs pressed = false.
  if (pressed) b->SetPressedSprite(sprite + "_Pressed");
  return b;
}

engine::ui::Button* LabelButton(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size,
                                Vec3 pos, const std::string& label, int fontSize) {
  engine::ui::Button* b = Button(parent, name, sprite, size, pos);
  Text(b->gameObject(), "Label", label, fontSize, {0, 5, -0.1f})->SetOutline(engine::Color{30, 30, 60, 255});
  return b;
}

Popup MakePopup(GameObject* parent, const std::string& name, float z, Vec2 size, const std::string& title) {
  Popup p;
  p.root = PopupKit::Obj(parent, name, {0, 0, z});
  // Touches on the dimmed screen stop here, not on the lobby below.
  p.root->AddComponent<engine::BoxCollider>(Vec2{720, 1040}, Vec3{0, 0, 1});
  Image(p.root, "Dim", "title/Loading_Cover", {720, 1040}, {0, 0, 2})
      ->GetComponent<engine::Sprite>()
      ->SetColor({0, 0, 0, 120});
  p.content = PopupKit::Obj(p.root, "Content");
  // For a 540 by 740 panel the ribbon sits at y = 740 / 2 - 20 = 350 and the close button at (240,
  // 340), its top right corner.
  p.ribbon = PopupKit::Panel(p.content, size, title, size.y / 2 - 20);
  engine::ui::Button* close =
      Button(p.content, "BT_Close", "ui/Button_Close", {64, 64}, {size.x / 2 - 30, size.y / 2 - 30, -0.3f});
  // The target is the root, not the panel, so closing also takes away the dim and its touch
  // blocker.
  close->gameObject()->AddComponent<BtnCloseTarget>()->goTarget = p.root;
  p.root->SetActive(false);
  return p;
}

}  // namespace LobbyKit

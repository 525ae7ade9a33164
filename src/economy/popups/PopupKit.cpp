/*
 * Builds the sprite scenes' popup parts: bare objects, sprites, labels, buttons, the dimmed frame
 * and the titled panel. Each builder attaches its object to the given parent and returns what
 * callers go on to adjust. MakeFrame supplies the switch and main objects that a sliding popup
 * works with, and Panel then fills main.
 */
#include "economy/popups/PopupKit.h"

#include "platform/core/input/BoxCollider.h"
#include "platform/toolkit/Clickable.h"
#include "platform/toolkit/Sprite.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace PopupKit {

GameObject* Obj(GameObject* parent, const std::string& name, Vec3 pos) {
  auto* go = GameObject::Create(name, parent);
  go->SetLocalPosition(pos);
  return go;
}

GameObject* Spr(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size, Vec3 pos,
                float slice) {
  auto* go = Obj(parent, name, pos);
  auto* s = go->AddComponent<engine::Sprite>(sprite, size);
  // One width serves all four borders; at 0 none are set and the sprite is left as it is.
  if (slice > 0) s->SetBorders({slice, slice, slice, slice});
  return go;
}

engine::TextMesh* Lbl(GameObject* parent, const std::string& name, const std::string& text, int size, Vec3 pos,
                      Color color, std::optional<Color> outline) {
  auto* go = Obj(parent, name, pos);
  auto* t = go->AddComponent<engine::TextMesh>(text, size);
  t->SetColor(color);
  if (outline) t->SetOutline(outline);
  return t;
}

GameObject* Btn(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size, Vec3 pos,
                const std::string& label, int fontSize, std::function<void()> fn) {
  auto* go = Spr(parent, name, sprite, size, pos);
  go->AddComponent<engine::BoxCollider>(size);
  auto* c = go->AddComponent<engine::Clickable>();
  c->SetPressedSprite(sprite + "_Pressed");
  c->AddListener(std::move(fn));
  // On this one sprite the label moves right by 9% of the width, 18 units on a button 200 wide; on
  // others it stays centred.
  const float dx = sprite == "slides/Button_Buy" ? size.x * 0.09f : 0;
  if (!label.empty()) Lbl(go, name + "_Label", label, fontSize, {dx, 5, -0.1f}, kWhite, Color{30, 30, 60, 255});
  return go;
}

Frame MakeFrame(GameObject* parent, const std::string& name, float z) {
  Frame f;
  f.root = Obj(parent, name, {0, 0, z});
  f.sw = Obj(f.root, "Switch");
  // Touches on the dimmed screen stop here, not on what lies below.
  f.sw->AddComponent<engine::BoxCollider>(Vec2{720, 1040}, Vec3{0, 0, 1});
  Spr(f.sw, "Dim", "title/Loading_Cover", {720, 1040}, {0, 0, 2})
      ->GetComponent<engine::Sprite>()
      ->SetColor(Color{0, 0, 0, 120});
  f.main = Obj(f.sw, "Main");
  // Only the switch goes off, not the root, so a component placed on the root stays on an active
  // object while the popup is hidden.
  f.sw->SetActive(false);
  return f;
}

GameObject* Panel(GameObject* main, Vec2 size, const std::string& title, float titleY) {
  // The depths put the panel at 0.5 between the dim at 2 and the ribbon at 0.2, and content at 0
  // lies in front of them all.
  Spr(main, "Panel", "slides/Panel_Slide", size, {0, 0, 0.5f}, 56);
  auto* ribbon = Spr(main, "Ribbon", "slides/Ribbon_Title", {460, 104}, {0, titleY, 0.2f});
  // Titles over 15 bytes get the smaller font to fit the fixed 460-wide ribbon: "DAILY BONUS" has
  // 11 and keeps size 34.
  Lbl(ribbon, "Title", title, title.size() > 15 ? 29 : 34, {0, 8, -0.1f}, kWhite, Color{150, 30, 40, 255});
  return ribbon;
}

}  // namespace PopupKit

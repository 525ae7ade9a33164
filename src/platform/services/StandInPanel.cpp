/*
 * Builds panels, labels and buttons out of plain game objects, each placed relative to its parent.
 * Open makes the root with its dimming layer and an empty card; the caller then adds labels and
 * buttons to the card and destroys the root when done. Smaller z lies nearer the viewer, and the
 * layers depend on it.
 */
#include "platform/services/StandInPanel.h"

#include "platform/core/input/BoxCollider.h"
#include "platform/toolkit/Clickable.h"
#include "platform/toolkit/Sprite.h"

namespace engine::standin {

namespace {
GameObject* Child(GameObject* parent, const std::string& name, Vec3 pos) {
  auto* go = GameObject::Create(name, parent);
  go->SetLocalPosition(pos);
  return go;
}
}  // namespace

Panel Open(const std::string& name, Vec2 cardSize, std::uint8_t dimAlpha) {
  Panel p;
  p.root = GameObject::Create(name);
  p.root->SetLocalPosition({0, 0, kPanelZ});
  GameObject::DontDestroyOnLoad(p.root);
  // Oversized so that no letterbox edge lets a touch through.
  p.root->AddComponent<BoxCollider>(Vec2{1400, 2000}, Vec3{0, 0, 1})->SetOverlay(true);
  Child(p.root, "Dim", {0, 0, 2})->AddComponent<Sprite>("title/Loading_Cover", Vec2{1400, 2000})
      ->SetColor(Color{0, 0, 0, dimAlpha});
  p.card = Child(p.root, "Card", {0, 0, 0});
  // At z 1 the back lies between the dimming layer at 2 and whatever the caller puts on the card
  // at 0.
  auto* back = Child(p.card, "Back", {0, 0, 1})->AddComponent<Sprite>("slides/Panel_Slide", cardSize);
  back->SetBorders({56, 56, 56, 56});
  return p;
}

TextMesh* Label(GameObject* parent, const std::string& name, const std::string& text, int size, Vec3 pos,
                Color color) {
  auto* t = Child(parent, name, pos)->AddComponent<TextMesh>(text, size);
  t->SetColor(color);
  t->SetOutline(Color{30, 30, 60, 255});
  return t;
}

GameObject* Button(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size, Vec3 pos,
                   const std::string& label, std::function<void()> fn) {
  auto* go = Child(parent, name, pos);
  go->AddComponent<Sprite>(sprite, size);
  go->AddComponent<BoxCollider>(size)->SetOverlay(true);
  auto* c = go->AddComponent<Clickable>();
  // The pressed look is found by name, so "ui/Button_Long" needs a sprite "ui/Button_Long_Pressed"
  // beside it.
  c->SetPressedSprite(sprite + "_Pressed");
  c->AddListener(std::move(fn));
  // A child of the button, so it moves with it; the small negative z keeps the text in front of
  // the button's sprite.
  if (!label.empty()) Label(go, name + "_Label", label, 28, {0, 5, -0.1f});
  return go;
}

}  // namespace engine::standin

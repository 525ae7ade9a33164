/*
 * Registers, by name, the factories that make the board's objects: the piece, the line segment,
 * the background and checker tiles, the warp marks and the chocolate layers. Register has to run
 * before these names are instantiated, and it may run again. The largest factory, MakeJubbet,
 * builds one piece that carries the pictures of many kinds at once, nearly all switched off, and
 * stores pointers to them in its WX_Jubbet. The small helpers before it create those children and
 * their clips.
 */
#include "board/WX_BoardTemplates.h"

#include <memory>
#include <string>

#include "board/WX_Jubbet.h"
#include "board/WX_JubbetLineSetter.h"
#include "board/Chocolate.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/ClipPlayer.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"

namespace {

using engine::AnimClip;
using engine::Anchor;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Children start switched off unless the caller asks otherwise, so a new piece shows just its base
// picture until something else is turned on.
GameObject* Child(GameObject* parent, const char* name, Vec3 pos = {}, bool on = false) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetLocalPosition(pos);
  go->SetActive(on);
  return go;
}

engine::Sprite* SpriteChild(GameObject* parent, const char* name, const std::string& sprite, Vec2 size, Vec3 pos,
                            bool on = false, Anchor anchor = Anchor::MiddleCenter) {
  GameObject* go = Child(parent, name, pos, on);
  return go->AddComponent<engine::Sprite>(sprite, size, anchor);
}

// Each pair is a time and a scale. The keys address the child named "Body", so renaming that child
// would leave these clips without their target.
std::shared_ptr<AnimClip> ScaleClip(std::initializer_list<std::pair<float, float>> keys) {
  auto clip = std::make_shared<AnimClip>();
  for (auto [t, s] : keys) clip->ScaleKey("Body", t, {s, s, 1}, engine::Ease::QuadOut);
  return clip;
}

// The clip grows from 0.9 to 1 by time 0.2, with BackOut running slightly past 1 before it
// settles. A child made without a sprite name gets a ClipPlayer but no picture, and size is then
// ignored.
engine::ClipPlayer* ClipChild(GameObject* parent, const char* name, const std::string& sprite = {},
                              Vec2 size = {80, 84}) {
  GameObject* go = Child(parent, name);
  if (!sprite.empty()) go->AddComponent<engine::Sprite>(sprite, size);
  auto clip = std::make_shared<AnimClip>();
  clip->ScaleKey("", 0, {0.9f, 0.9f, 1}).ScaleKey("", 0.2f, {1, 1, 1}, engine::Ease::BackOut);
  return go->AddComponent<engine::ClipPlayer>(clip);
}

// The collider and the animator sit on the root and the pictures under Body, so a clip that scales
// Body leaves the 84 by 84 touch area as it is.
GameObject* MakeJubbet(GameObject* parent) {
  GameObject* go = GameObject::Create("Jubbet", parent);
  go->AddComponent<engine::BoxCollider>(Vec2{84, 84});
  auto* anim = go->AddComponent<engine::Animator>();
  auto* v = go->AddComponent<WX_Jubbet>();
  v->mAnimator = anim;

  GameObject* body = Child(go, "Body", {}, true);
  auto rest = ScaleClip({{0, 1}});
  for (const char* s : {"Idle", "ToIdle", "Idle_Layer2", "Idle_Layer3"}) anim->AddState(s, rest);
  // Push ends at 1.15 and Pop starts there, so a pop after a full push does not jump; it then dips
  // to 0.9 and settles at 1.
  anim->AddState("Jubbet_Push", ScaleClip({{0, 1}, {0.1f, 1.15f}}));
  anim->AddState("Jubbet_Pop", ScaleClip({{0, 1.15f}, {0.1f, 0.9f}, {0.25f, 1}}));
  // Starts and ends at 1, so a full run leaves the piece at its normal size.
  auto wobble = ScaleClip({{0, 1}, {0.2f, 1.08f}, {0.4f, 1}});
  for (const char* s : {"Bacteria", "Bacteria_Open", "Anim_BacteriaFactory_1", "BacteriaFactory_Shake", "Rotator",
                        "Rotator_Scale", "SnowBomb_Defeat", "Ink_Rotation", "Ink_Left", "Ink_Right", "Ink_Shoot",
                        "Ninja_Idle", "Ninja_Shoot", "Mold", "TimeBomb_1", "TimeBomb_2", "TimeBomb_3", "Cheese_1",
                        "Cheese_2", "MagicHat", "Pumpkin_Action", "Pumpkin_Start"})
    anim->AddState(s, wobble);

  // Anchored at its lower edge: from y = -39 the 84 high picture reaches 45, and one of another
  // height would still stand on the same line.
  v->Img_Jubbet = SpriteChild(body, "Img_Jubbet", "pieces/Jubbet_Red", {80, 84}, {0, -39, -1}, true, Anchor::LowerCenter);
  v->Img_Eye = SpriteChild(body, "Img_Eye", "pieces/Jubbet_Red_Eye_Open", {52, 35}, {1, -13, -3}, false,
                           Anchor::LowerCenter);
  // The positive z puts the glow behind the base picture, which is at -1.
  v->Img_BackEffect = SpriteChild(body, "Img_BackEffect", "pieces/Jubbet_Glow", {96, 96}, {0, 2, 0.5f})->gameObject();
  // Centred at y = 3, the 84 high mark covers -39 to 45, the same span as the base picture; if one
  // moves, the other has to follow.
  v->Img_Horizontal = SpriteChild(body, "Img_Horizontal", "pieces/Magic_Horizontal", {80, 84}, {0, 3, -4})->gameObject();
  v->Img_Vertical = SpriteChild(body, "Img_Vertical", "pieces/Magic_Vertical", {80, 84}, {0, 3, -4})->gameObject();
  // At z -5 the ice lies over the eyes at -3 and the magic marks at -4.
  v->Img_Ice = SpriteChild(body, "Img_Ice", "pieces/Ice", {88, 88}, {0, 0, -5});
  v->Img_Hat = SpriteChild(body, "Img_Hat", "pieces/Magic_Hat", {60, 44}, {0, 34, -5});
  v->Img_TimeBomb = SpriteChild(body, "Img_TimeBomb", "pieces/Cloud_1", {80, 64}, {1, -2, -1});
  v->Img_Bacteria_2 = SpriteChild(body, "Img_Bacteria_2", "pieces/Bacteria_2", {85, 80}, {0, 1.5f, -1});
  v->Img_Cheese = SpriteChild(body, "Img_Cheese", "pieces/Cheese_1", {85, 80}, {1, -1, -1});
  v->Img_Ink = SpriteChild(body, "Img_Ink", "pieces/Ink", {80, 81}, {0, -2.5f, -1});
  v->Img_BacteriaFactory = SpriteChild(body, "Img_BacteriaFactory", "pieces/BacteriaFactory", {84, 84}, {0, 0, -1})
                               ->gameObject();
  v->Pumpkin = SpriteChild(body, "Pumpkin", "pieces/Pumpkin", {84, 84}, {0, 0, -1})->gameObject();
  // The holder and the picture inside it both start off, so both must be switched on before the
  // ninja shows.
  v->NinjaGO = Child(body, "NinjaGO", {0, 0, -1});
  v->Ninja = SpriteChild(v->NinjaGO, "Ninja", "pieces/Ninja", {84, 84}, {})->gameObject();

  v->TimeJubbet = SpriteChild(body, "TimeJubbet", "pieces/TimeJubbet", {40, 40}, {24, 26, -6})->gameObject();
  // The label itself is on but its parent is off, so it comes and goes with TimeJubbet.
  GameObject* count = Child(v->TimeJubbet, "TimeJubbet_Count", {0, 0, -0.5f}, true);
  v->TimeJubbet_Count = count->AddComponent<engine::TextMesh>("", 20);
  v->TimeJubbet_Count->SetOutline(engine::Color{60, 30, 0, 255});
  v->TimeJubbet_bomb_alert = SpriteChild(body, "TimeJubbet_bomb_alert", "pieces/TimeJubbet_Alert", {88, 88}, {0, 0, -6})
                                 ->gameObject();

  v->SnowIce = SpriteChild(body, "SnowIce", "pieces/SnowIce", {88, 88}, {0, 0, -5})->gameObject();
  v->ButterFly = Child(body, "ButterFly", {0, 0, -1});
  v->ButterFly_Idle = SpriteChild(v->ButterFly, "ButterFly_Idle", "pieces/Butterfly", {80, 70}, {})->gameObject();
  v->ButterFly_Move = SpriteChild(v->ButterFly, "ButterFly_Move", "pieces/Butterfly", {80, 70}, {})->gameObject();
  v->Img_Ice_Start = ClipChild(body, "Img_Ice_Start", "pieces/Ice", {88, 88});
  v->Img_Ice_Start->gameObject()->SetLocalPosition({0, 0, -5});
  v->Img_Ice_Break = ClipChild(body, "Img_Ice_Break", "effects/Ice_Break", {88, 88});
  v->Img_Ice_Break->gameObject()->SetLocalPosition({0, 0, -5});

  // The six pictures inside start off as well, so switching on SnowBomb alone draws nothing.
  v->SnowBomb = Child(body, "SnowBomb", {0, 0, -1});
  v->Ob_Snowman_idle_1 = SpriteChild(v->SnowBomb, "Ob_Snowman_idle_1", "pieces/Snowman_1", {84, 84}, {})->gameObject();
  v->Ob_Snowman_idle_2 = SpriteChild(v->SnowBomb, "Ob_Snowman_idle_2", "pieces/Snowman_2", {84, 84}, {})->gameObject();
  v->Ob_Snowman_idle_3 = SpriteChild(v->SnowBomb, "Ob_Snowman_idle_3", "pieces/Snowman_3", {84, 84}, {})->gameObject();
  v->Ob_Snowman_magic = SpriteChild(v->SnowBomb, "Ob_Snowman_magic", "pieces/Snowman_Magic", {80, 84}, {})->gameObject();
  v->Ob_Snowman_hammer = SpriteChild(v->SnowBomb, "Ob_Snowman_hammer", "effects/Sparkle", {84, 84}, {})->gameObject();
  v->Ob_Defeat = SpriteChild(v->SnowBomb, "Ob_Defeat", "pieces/Snowman_Hit", {80, 84}, {})->gameObject();

  v->Cannon = SpriteChild(body, "Cannon", "pieces/Cannon", {84, 84}, {0, 0, -1})->gameObject();
  // cannon_1turn_start and cannon_idle are made without a picture, so the sprite on Cannon itself
  // is what shows while they play.
  v->cannon_1turn_idle = ClipChild(v->Cannon, "cannon_1turn_idle", "pieces/Cannon_Charge_1");
  v->cannon_1turn_start = ClipChild(v->Cannon, "cannon_1turn_start");
  v->cannon_2turn_idle = ClipChild(v->Cannon, "cannon_2turn_idle", "pieces/Cannon_Charge_2");
  v->cannon_idle = ClipChild(v->Cannon, "cannon_idle");
  v->cannon_shot = ClipChild(v->Cannon, "cannon_shot", "effects/Cannon_Flash");
  v->cannon_shot_ef = ClipChild(v->Cannon, "cannon_shot_ef", "effects/Sparkle", {60, 60});
  // Charges and the flash sit over the cannon.
  for (auto* c : {v->cannon_1turn_idle, v->cannon_2turn_idle, v->cannon_shot}) c->gameObject()->SetLocalPosition({0, 0, -0.5f});

  v->Web = Child(body, "Web", {0, 0, -4});
  v->web_generation = ClipChild(v->Web, "web_generation", "pieces/Web", {88, 88});
  // The thread hangs down from the cell; the spider turns it to its target.
  v->web_shot = ClipChild(v->Web, "web_shot", "pieces/Web_Thread", {24, 176});
  v->web_normal = ClipChild(v->Web, "web_normal", "pieces/Web", {88, 88});
  v->web_break = ClipChild(v->Web, "web_break", "effects/Ice_Break", {88, 88});
  v->Spider = Child(body, "Spider", {0, 0, -5});
  v->spider_idle = ClipChild(v->Spider, "spider_idle", "pieces/Spider", {84, 84});
  v->spider_shot = ClipChild(v->Spider, "spider_shot", "pieces/Spider", {84, 84});
  v->spider_move = ClipChild(v->Spider, "spider_move", "pieces/Spider", {84, 84});
  v->spider_stun = ClipChild(v->Spider, "spider_stun", "pieces/Spider_Stun", {84, 84});
  v->spider_dead = ClipChild(v->Spider, "spider_dead", "pieces/Spider", {84, 84});

  v->Ghost = Child(body, "Ghost", {0, 0, -1});
  // The only ghost picture that starts on, so switching on Ghost is enough to show it.
  v->Ghost_Normal = SpriteChild(v->Ghost, "Ghost_Normal", "pieces/Ghost", {84, 84}, {}, true)->gameObject();
  v->Ghost_Stun = SpriteChild(v->Ghost, "Ghost_Stun", "pieces/Ghost_Stun", {84, 84}, {})->gameObject();
  v->Ghost_Move = SpriteChild(v->Ghost, "Ghost_Move", "pieces/Ghost", {84, 84}, {})->gameObject();
  v->InkAnimationObject.push_back(SpriteChild(body, "Ink_Ball", "effects/Fog", {40, 40}, {0, 30, -6})->gameObject());
  return go;
}

// The first registration of a name wins. That lets Register run for each board built, and a
// factory registered earlier under the same name stays in place.
void RegisterOnce(const char* name, engine::Templates::Factory factory) {
  if (!engine::Templates::Has(name)) engine::Templates::Register(name, std::move(factory));
}

void RegisterSprite(const char* name, const std::string& sprite, Vec2 size, bool sliced = false) {
  // The factory outlives this call, so it captures by value. The sprite name is copied as a
  // string, but name stays a bare pointer and must live as long as the registration, as a literal
  // does.
  RegisterOnce(name, [=](GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent);
    auto* s = go->AddComponent<engine::Sprite>(sprite, size);
    if (sliced) {
      // SetTileMap stretches the background tile to sizes such as 98 by 88; with slicing, the 18
      // wide borders keep their size and the middle takes up the difference.
      s->SetSliced(true);
      s->SetBorders({18, 18, 18, 18});
    }
    return go;
  });
}

}  // namespace

void WX_BoardTemplates::Register() {
  RegisterOnce("Jubbet", &MakeJubbet);
  RegisterOnce("Jubbet_Line", [](GameObject* parent) {
    GameObject* go = GameObject::Create("Jubbet_Line", parent);
    auto* line = go->AddComponent<WX_Jubbet_Line>();
    line->mSprite = go->AddComponent<engine::Sprite>("board/RedLine", Vec2{20, 100});
    line->mSprite->SetSliced(true);
    line->mSprite->SetBorders({11, 11, 11, 11});
    return go;
  });
  RegisterSprite("Background_Tile", "board/Board_Tile", {88, 88}, true);
  RegisterSprite("Tile_0", "board/Tile_0", {88, 88});
  RegisterSprite("Tile_1", "board/Tile_1", {88, 88});
  RegisterSprite("Warphole_in", "board/Warphole_in", {64, 26});
  RegisterSprite("Warphole_out", "board/Warphole_out", {64, 26});
  int level = 1;
  for (const char* name : {"Chocolate", "Chocolate_2", "Chocolate_3"}) {
    // The first template has no number but its sprite does: Chocolate draws board/Chocolate_1, and
    // Chocolate_2 draws board/Chocolate_2.
    std::string sprite = "board/Chocolate_" + std::to_string(level++);
    RegisterOnce(name, [name, sprite](GameObject* parent) {
      GameObject* go = GameObject::Create(name, parent);
      go->AddComponent<engine::Sprite>(sprite, Vec2{88, 88});
      go->AddComponent<engine::BoxCollider>(Vec2{84, 84});
      go->AddComponent<Chocolate>();
      return go;
    });
  }
}

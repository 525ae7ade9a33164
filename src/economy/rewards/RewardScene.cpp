/*
 * Builds the reward popups as object trees and hands back pointers to them. A builder makes the
 * popup component, hangs pictures, labels and buttons under the frame's main object, and stores in
 * the popup's fields the parts that are changed later. Things made on demand, such as prize icons,
 * are stored as functions that create a new object under a given parent. Clicks go straight to the
 * popup's methods, so the rules of the game stay out of here. Build makes the whole set, while
 * BuildLuckyDrawScene reuses BuildLuckyDraw for a scene of its own. Along z, a smaller value is
 * nearer to the viewer.
 */
#include "economy/rewards/RewardScene.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "app/scenes/SceneKit.h"
#include "economy/rewards/DailyBonus.h"
#include "economy/EconomyScene.h"
#include "economy/lives/HeartManager.h"
#include "economy/rewards/LuckyJubbet.h"
#include "economy/rewards/MagicSpin.h"
#include "economy/popups/PopupKit.h"
#include "economy/rewards/TimedEvents.h"
#include "economy/shops/WalletShops.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/toolkit/AnimClip.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/ClipPlayer.h"
#include "platform/toolkit/Clickable.h"
#include "platform/toolkit/Sprite.h"
#include "services/IapManager.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using namespace PopupKit;

namespace {

constexpr float kPi = 3.14159265f;

// The callers' handlers hold the popup as a bare pointer, so a popup must live at least as long as
// its close button.
GameObject* Close(GameObject* main, Vec3 pos, std::function<void()> fn) {
  return Btn(main, "BT_Close", "ui/Button_Close", {64, 64}, pos, "", 0, std::move(fn));
}

// Grows from the first scale to the peak at 60% of the length, then settles at the rest scale.
// With 0.3, 2.0, 1.7 and 0.5 s, as ShowPos uses it, the peak of 2.0 comes at 0.3 s and the rest of
// 1.7 at 0.5 s.
engine::ClipPtr Pop(float from, float peak, float rest, float length) {
  auto c = std::make_shared<engine::AnimClip>();
  c->ScaleKey("", 0, {from, from, 1});
  c->ScaleKey("", length * 0.6f, {peak, peak, 1}, engine::Ease::QuadOut);
  c->ScaleKey("", length, {rest, rest, 1}, engine::Ease::QuadIn);
  return c;
}

// Swells and fades out over the same time. The clip ends at alpha 0 but neither hides nor destroys
// its object; that is left to whoever plays it.
engine::ClipPtr Puff(float length) {
  auto c = std::make_shared<engine::AnimClip>();
  c->ScaleKey("", 0, {0.6f, 0.6f, 1});
  c->ScaleKey("", length, {1.4f, 1.4f, 1}, engine::Ease::QuadOut);
  c->AlphaKey("", 0, 1);
  c->AlphaKey("", length, 0, engine::Ease::QuadIn);
  return c;
}

// ---- the calendar ----------------------------------------------------------------------

const char* const kRewardIcons[][2] = {{"coin", "hud/Coin"},          {"hammer", "icons/Item_Hammer"},
                                       {"wand", "icons/Item_Wand"},   {"swap", "icons/Item_Swap"},
                                       {"jewel", "hud/Jewel"},        {"life", "hud/Heart"},
                                       {"package", "rewards/Package"}};

// The sprite name is captured by copy because the returned function is called long after this one
// has ended; a reference would dangle.
Popup_DailyBonus::Prefab CellIcon(const std::string& sprite) {
  return [sprite](GameObject* cell) { return Spr(cell, "Icon", sprite, {42, 42}, {2, -8, -0.2f}); };
}

// The cells are left blank here. Day labels, icons and marks come from the Prf_ functions, which
// take the cell they should fill.
Popup_DailyBonus* BuildCalendar(GameObject* parent, PopupMapLock& lock, const EconomySet& economy) {
  Frame f{};
  auto* p = MakePopup<Popup_DailyBonus>(parent, Popup_DailyBonus::ObjectName, RewardScene::CalendarZ, lock, f);
  p->mHeartManager = economy.hearts;
  Panel(f.main, {600, 720}, "DAILY BONUS", 330);
  p->Label_date = Lbl(f.main, "Label_date", "", 30, {0, 252, 0}, kInk, std::nullopt);
  auto* grid = Obj(f.main, "BonusGrid", {0, 0, -0.1f});
  // A month's days, seven to a row.
  for (int i = 0; i < 31; ++i) {
    // Counted from zero: day 31 is i = 30, so column 2 and row 4, which puts it at x = -240 + 160
    // = -80 and y = 180 - 328 = -148. The steps of 80 and 82 leave small gaps between cells 74
    // wide and high.
    const int col = i % 7, row = i / 7;
    p->BonusGrid.emplace_back(
        Spr(grid, "Cell_" + std::to_string(i + 1), "rewards/Calendar_Cell", {74, 74}, {-240.0f + 80 * col, 180.0f - 82 * row, 0}));
  }
  // Nothing is created at this point; a call makes one more object under the cell. The depths keep
  // the layers in order when several share a cell: label at -0.1, icon at -0.2, blocker at -0.3,
  // check at -0.4 and the burst in front at -0.6.
  p->Prf_Label = [](GameObject* cell) {
    auto* t = Lbl(cell, "Prf_Label", "", 18, {-22, 23, -0.1f}, kInk, std::nullopt);
    return t->gameObject();
  };
  p->Prf_Blocker = [](GameObject* cell) { return Spr(cell, "Prf_Blocker", "rewards/Calendar_Blocker", {74, 74}, {0, 0, -0.3f}); };
  p->Prf_Check = [](GameObject* cell) { return Spr(cell, "Prf_Check", "ui/Icon_Check", {46, 46}, {14, -10, -0.4f}); };
  p->Prf_Coin = CellIcon("hud/Coin");
  p->Prf_Hammer = CellIcon("icons/Item_Hammer");
  p->Prf_Wand = CellIcon("icons/Item_Wand");
  p->Prf_Swap = CellIcon("icons/Item_Swap");
  p->Prf_Jewel = CellIcon("hud/Jewel");
  p->Prf_Heart = CellIcon("hud/Heart");
  p->Prf_Package = CellIcon("rewards/Package");
  p->Prf_Ani_Collect = [](GameObject* cell) {
    auto* burst = Spr(cell, "Prf_Ani_Collect", "rewards/Collect_Burst", {100, 100}, {0, 0, -0.6f});
    auto* a = burst->AddComponent<engine::Animator>();
    a->AddState("Collect", Puff(0.8f), false);
    // Started as soon as it is made, so calling Prf_Ani_Collect is enough to show the burst.
    a->Play("Collect");
    return burst;
  };
  Lbl(f.main, "Label_Hint", "Come back every day for a new gift!", 22, {0, -236, 0}, kInk, std::nullopt);

  // The reward that flies up: its icon, "x" and the amount.
  auto* anim = Obj(f.main, "DailyBonus_Anim", {0, 0, -2});
  auto* a = anim->AddComponent<DailyBonus_Anim>();
  auto* mover = Obj(anim, "Mover");
  a->Mover = mover;
  // Paired by index with the first six rows of kRewardIcons, so both orders must stay the same.
  // Index 4, for example, gives the "jewel" row's sprite to Jewel. mSprite is filled in that order
  // too.
  engine::ObjectRef* icons[] = {&a->Coin, &a->Hammer, &a->Wand, &a->Swap, &a->Jewel, &a->Heart};
  for (int i = 0; i < 6; ++i) {
    auto* icon = Spr(mover, std::string("Icon_") + kRewardIcons[i][0], kRewardIcons[i][1], {60, 60}, {-56, 0, 0});
    *icons[i] = icon;
    a->mSprite.emplace_back(icon->GetComponent<engine::Sprite>());
  }
  a->Txt_x = Lbl(mover, "Txt_x", "x", 30, {-16, -2, -0.1f}, kWhite, kDeep);
  a->Txt_value = Lbl(mover, "Txt_value", "", 36, {-4, 0, -0.1f}, kGold, kDeep);
  // Left-aligned and anchored at its left edge, so a longer amount grows to the right, away from
  // the "x", and does not run over it.
  a->Txt_value->SetAlign(engine::TextAlign::Left);
  a->Txt_value->SetAnchor(engine::Anchor::MiddleLeft);
  anim->SetActive(false);
  p->mDailyBonus_Anim = a;

  auto* close = Close(f.main, {270, 330, -0.3f}, [p] { p->ClosePopup(); });
  p->Btn_Close = close;
  // Starts hidden, so the calendar cannot be closed with this button until something turns it on
  // through Btn_Close.
  close->SetActive(false);
  return p;
}

// ---- the wheel ---------------------------------------------------------------------------

Popup_MagicSpin::Prefab WheelIcon(const std::string& name, const std::string& sprite) {
  // The title is made empty and has to be filled in by the code that asks for the icon. It is a
  // child of the icon, so it moves, turns and scales with it.
  return [name, sprite](GameObject* parent) {
    auto* go = Spr(parent, name, sprite, {58, 58}, {0, 0, -0.1f});
    Lbl(go, "Label_Title", "", 24, {0, -42, -0.1f}, kWhite, kDeep);
    return go;
  };
}

Popup_MagicSpin* BuildWheel(GameObject* parent, PopupMapLock& lock, const EconomySet& economy) {
  Frame f{};
  auto* p = MakePopup<Popup_MagicSpin>(parent, Popup_MagicSpin::ObjectName, RewardScene::WheelZ, lock, f);
  p->mHeartManager = economy.hearts;
  p->mPopUp_Ruby = economy.jewelShop;
  Panel(f.main, {600, 880}, "PRIZE WHEEL", 410);
  p->mCoinBox = EconomyScene::CoinLabel(f.main, {-140, 335, 0});
  p->mGemBox = EconomyScene::JewelLabel(f.main, {140, 335, 0});

  constexpr float kY = 30;
  // The slots are children of this object and turn with it. The hub and the pin hang under the
  // main object instead, so they stay still while the wheel moves.
  auto* wheel = Spr(f.main, "Spin", "rewards/Wheel", {440, 440}, {0, kY, -0.1f});
  p->Spin = wheel;
  // Slot k sits where the pointer finds it when the wheel rests on prize k + 1.
  for (int k = 0; k < 8; ++k) {
    // Angles run counter-clockwise from the right, and the pin is at the top, at 90. Slot 0 sits
    // at 112.5; with the wheel turned to RestAngle, 337.5, it comes to 450, which is 90 again.
    // Changing the 112.5 or the direction of the steps without the rest angles would make the
    // pointer show a different prize from the one drawn.
    const float deg = 112.5f - 45 * k, rad = deg * kPi / 180;
    auto* slot = Obj(wheel, "Reward_" + std::to_string(k + 1), {150 * std::cos(rad), 150 * std::sin(rad), -0.1f});
    // Turns the slot so that its top points away from the hub. A slot carried to the pin at 90
    // degrees therefore stands upright: slot 0 has 22.5 of its own, and the wheel's -22.5 cancels
    // it.
    slot->SetLocalRotationZ(deg - 90);
    p->Rewards.emplace_back(slot);
  }
  Spr(f.main, "Hub", "rewards/Wheel_Hub", {96, 96}, {0, kY, -0.8f});
  auto* pin = Spr(f.main, "Pin", "rewards/Wheel_Pointer", {64, 84}, {0, kY + 226, -0.9f});
  auto* pinAnim = pin->AddComponent<engine::Animator>();
  {
    auto c = std::make_shared<engine::AnimClip>();
    // The first key is already the full tilt, so the pin jumps to 14 degrees at once and springs
    // back upright in 0.09 s, like a pointer flicked by a peg.
    c->RotateKey("", 0, 14);
    c->RotateKey("", 0.09f, 0, engine::Ease::QuadOut);
    pinAnim->AddState("Play", c, false);
  }
  p->PinAnimator = pinAnim;
  p->Coin_1 = WheelIcon("Coin_1", "hud/Coin");
  p->Heart_1 = WheelIcon("Heart_1", "hud/Heart");
  p->Jewel_1 = WheelIcon("Jewel_1", "hud/Jewel");
  p->Hammer = WheelIcon("Hammer", "icons/Item_Hammer");
  p->Wand = WheelIcon("Wand", "icons/Item_Wand");
  p->Swap = WheelIcon("Swap", "icons/Item_Swap");

  auto* sparkle = Spr(f.main, "SpinEffect", "rewards/Spin_Sparkle", {480, 480}, {0, kY, -1});
  {
    auto c = std::make_shared<engine::AnimClip>();
    // A short turn of 30 degrees while fading from full to 0.2; it does not fade out completely,
    // so the object has to be switched off to vanish.
    c->RotateKey("", 0, 0);
    c->RotateKey("", 0.3f, -30);
    c->AlphaKey("", 0, 1);
    c->AlphaKey("", 0.3f, 0.2f);
    p->SpinEffect = sparkle->AddComponent<engine::ClipPlayer>(c);
  }
  sparkle->SetActive(false);
  auto* glow = Spr(f.main, "LastEffect", "rewards/Prize_Glow", {300, 300}, {0, kY, -1.1f});
  {
    auto c = std::make_shared<engine::AnimClip>();
    // Alpha is 0 at both ends, with the brightest point at 0.3 s, so the glow neither pops in nor
    // cuts off during its turn of 60 degrees.
    c->RotateKey("", 0, 0);
    c->RotateKey("", 1.2f, 60);
    c->AlphaKey("", 0, 0);
    c->AlphaKey("", 0.3f, 1, engine::Ease::QuadOut);
    c->AlphaKey("", 1.2f, 0, engine::Ease::QuadIn);
    p->LastEffect = glow->AddComponent<engine::ClipPlayer>(c);
  }
  glow->SetActive(false);
  auto* show = Obj(f.main, "ShowPos", {0, kY, -1.2f});
  // At z -1.2 this point lies in front of the hub, the pin and both effects. What is placed under
  // it is scaled along, so an icon 58 wide would end at 58 * 1.7 = 98.6.
  show->AddComponent<engine::Animator>()->AddState("ShowPosAnim", Pop(0.3f, 2.0f, 1.7f, 0.5f), false);
  p->ShowPos = show;

  auto* notice = Lbl(f.main, "Label_Notice", "", 22, {0, -248, -0.2f}, kInk, std::nullopt);
  notice->gameObject()->SetActive(false);
  p->Label_Notice = notice;

  // Four buttons share this one position, so no more than one of them should be active at a time.
  // The free and the paid button both call PlaySpin without an argument, which leaves it to
  // PlaySpin to tell which kind of spin it is. The grey pair are plain sprites and get no click
  // handler here.
  constexpr Vec3 kButton{0, -330, -0.3f};
  auto* free = Btn(f.main, "Btn_spin_free", "ui/Button_Long", {280, 96}, kButton, "FREE SPIN", 32, [p] { p->PlaySpin(); });
  p->Btn_spin_free = free;
  p->Btn_spin_free_BoxCollider = free->GetComponent<engine::BoxCollider>();
  auto* cash = Btn(f.main, "Btn_spin_cash", "ui/Button_Long_Orange", {280, 96}, kButton, "", 0, [p] { p->PlaySpin(); });
  Lbl(cash, "Label", "SPIN", 32, {-30, 5, -0.1f}, kWhite, Color{30, 30, 60, 255});
  Spr(cash, "Jewel", "hud/Jewel", {36, 36}, {52, 5, -0.1f});
  // Taken from the constant, so the price on the button follows SpinJewels; at present it reads
  // "2".
  Lbl(cash, "Label_Price", std::to_string(Popup_MagicSpin::SpinJewels), 30, {84, 5, -0.1f}, kWhite, Color{30, 30, 60, 255});
  p->Btn_spin_cash = cash;
  p->Btn_spin_cash_BoxCollider = cash->GetComponent<engine::BoxCollider>();
  auto* freeGrey = Spr(f.main, "Btn_spin_freeGrey", "rewards/Button_Grey", {280, 96}, kButton);
  Lbl(freeGrey, "Label", "FREE SPIN", 32, {0, 5, -0.1f}, kWhite, Color{70, 70, 90, 255});
  p->Btn_spin_freeGrey = freeGrey;
  auto* cashGrey = Spr(f.main, "Btn_spin_cashGrey", "rewards/Button_Grey", {280, 96}, kButton);
  Lbl(cashGrey, "Label", "SPIN", 32, {0, 5, -0.1f}, kWhite, Color{70, 70, 90, 255});
  p->Btn_spin_cashGrey = cashGrey;
  // Comes after the four buttons and their colliders have been stored, so that it does not run on
  // empty references.
  p->SetPay();
  auto* close = Close(f.main, {270, 410, -0.3f}, [p] { p->ClosePopup(); });
  p->Btn_Close_BoxCollider = close->GetComponent<engine::BoxCollider>();
  return p;
}

// ---- the lucky draw ------------------------------------------------------------------------

const char* const kColours[] = {"Blue", "Green", "Orange", "Red", "Purple"};

// Opens the lucky draw by itself when its scene starts. The popup field is set after AddComponent
// has returned, so this relies on Start running later and not inside AddComponent. If the
// reference is empty by then, nothing opens.
class OpenOnStart : public engine::Component {
 public:
  engine::ComponentRef<Popup_LuckyJubbet_A> popup;
  void Start() override {
    if (auto* p = popup.get()) p->ShowPopup_Lucky();
  }
};

}  // namespace

// The popup has two pages on one panel, the pieces under LuckyJubbet and the daily cards under
// DailyReward. They cover the same area, so one must be hidden while the other shows; the cards
// start hidden.
Popup_LuckyJubbet_A* RewardScene::BuildLuckyDraw(GameObject* parent, PopupMapLock& lock, const EconomySet& economy) {
  Frame f{};
  auto* p = MakePopup<Popup_LuckyJubbet_A>(parent, Popup_LuckyJubbet_A::ObjectName, LuckyDrawZ, lock, f);
  p->mPopUp_Ruby = economy.jewelShop;
  Panel(f.main, {620, 720}, "LUCKY DRAW", 330);
  p->mUI_Coin = EconomyScene::CoinLabel(f.main, {-140, 252, 0});
  p->mUI_Ruby = EconomyScene::JewelLabel(f.main, {140, 252, 0});
  p->btn_Close = Close(f.main, {280, 330, -0.3f}, [p] { p->ClosePopup(); });
  p->btn_Continue = Btn(f.main, "BT_Continue", "ui/Button_Long", {260, 92}, {0, -270, -0.3f}, "CONTINUE", 30,
                        [p] { p->ClosePopup(); });

  auto* draw = Obj(f.main, "LuckyJubbet");
  p->LuckyJubbet = draw;
  Lbl(draw, "Label_Hint", "Pick a piece for a prize!", 26, {0, 170, 0}, kInk, std::nullopt);
  auto* pieces = Obj(draw, "Pieces", {0, 10, 0});
  auto* anim = draw->AddComponent<engine::Animator>();
  {
    auto c = std::make_shared<engine::AnimClip>();
    // Keyed on the path "Pieces", so the row of pieces grows into place while the hint and the
    // notice, its neighbours under the same animator, keep their size.
    c->ScaleKey("Pieces", 0, {0.85f, 0.85f, 1});
    c->ScaleKey("Pieces", 0.35f, {1, 1, 1}, engine::Ease::BackOut);
    anim->AddState("LuckyJubbet_ShowJubbet", c, false);
    auto idle = std::make_shared<engine::AnimClip>();
    // A single key at full size: going to Idle puts the row back to scale 1 even if the opening
    // clip was cut short at a smaller one.
    idle->ScaleKey("Pieces", 0, {1, 1, 1});
    anim->AddState("Idle", idle, false);
  }
  p->LuckyJubbet_Animator = anim;
  // The index also picks from kColours, which has five entries, so Cards must not go above 5
  // without more colours. The names put zeros in front of i + 1 as plain text and expect a single
  // digit.
  for (int i = 0; i < Popup_LuckyJubbet_A::Cards; ++i) {
    const std::string n = "00" + std::to_string(i + 1);
    const std::string nn = "0" + std::to_string(i + 1);
    // Five pieces centre on the panel: -232, -116, 0, 116 and 232.
    const float x = -232.0f + 116 * i;
    Spr(pieces, "Pedestal_" + nn, "rewards/Pedestal", {110, 40}, {x, -56, 0.3f});
    // The prize picture waits behind its piece.
    auto* reward = Obj(pieces, "mLuckyJubbet_Reward_" + nn, {x, 0, 0.2f});
    auto* r = reward->AddComponent<LuckyJubbet_Reward>();
    // Pointers to the reward's own fields, so the loop can fill them by number. All five pictures
    // are made in the same spot and hidden; the one that was won is to be switched on later.
    engine::ObjectRef* pics[] = {&r->Reward001, &r->Reward002, &r->Reward003, &r->Reward004, &r->Reward005};
    for (int k = 0; k < 5; ++k) {
      *pics[k] = Spr(reward, "Reward00" + std::to_string(k + 1), "rewards/Prize_" + std::to_string(k + 1), {96, 96});
      pics[k]->get()->SetActive(false);
    }
    // The value label hangs under this object, so switching TextLabel shows or hides the amount
    // with it.
    auto* caption = Obj(reward, "TextLabel", {0, -58, -0.1f});
    r->TextLabel = caption;
    p->Label_RewardValue[i] = Lbl(caption, "Label_RewardValue" + n, "", 24, {0, 0, 0}, kGold, kDeep);
    caption->SetActive(false);
    p->mLuckyJubbet_Reward[i] = r;
    // At z 0.1 the glow lies behind the piece but in front of the prize picture, which is at 0.2.
    p->img_light[i] = Spr(pieces, "img_light_" + nn, "pieces/Jubbet_Glow", {130, 130}, {x, 4, 0.1f});
    p->img_light[i]->SetActive(false);
    auto* button = Obj(pieces, "btn_Jubbet" + n, {x, 0, -0.2f});
    // The touch area belongs to the empty button object and the piece's picture is its child, so
    // hiding the picture alone leaves the piece clickable. At 104 wide with steps of 116,
    // neighbouring areas stay 12 apart.
    button->AddComponent<engine::BoxCollider>(Vec2{104, 112});
    auto* click = button->AddComponent<engine::Clickable>();
    click->SetPressedScale(0.92f);
    // Pieces are numbered from 1 for the popup, while its arrays count from 0: the leftmost has i
    // = 0 and calls Click_Jubbet(1). The copy is captured by value, so a handler keeps its own
    // number after the loop moves on.
    const int card = i + 1;
    click->AddListener([p, card] { p->Click_Jubbet(card); });
    auto* press = button->AddComponent<LuckyJubbet_Press>();
    press->popup = p;
    press->card = card;
    p->btn_Jubbet[i] = button;
    p->Jubbet[i] = Spr(button, "Jubbet_" + nn, std::string("pieces/Jubbet_") + kColours[i], {96, 100}, {0, 4, 0});
    auto* smoke = Spr(pieces, "ef_luckyJubbetSmoke" + n, "rewards/Smoke", {120, 84}, {x, -20, -0.6f});
    smoke->AddComponent<engine::Animator>()->AddState("LuckyJubbet_Smoke", Puff(0.3f), false);
    smoke->SetActive(false);
    p->ef_luckyJubbetSmoke[i] = smoke;
    p->img_gem[i] = Spr(pieces, "img_gem_" + nn, "hud/Jewel", {30, 30}, {x - 22, -100, 0});
    p->Label_price[i] = Lbl(pieces, "Label_price" + n, "", 24, {x + 10, -100, 0}, kInk, std::nullopt);
  }
  // The object has one state per colour, named as in kColours, and its first key swaps in the
  // matching picture. No state is started here, so the caller has to play the one for the piece's
  // colour; until then the blue picture is shown.
  p->mEffect_Jubbet_Explosion = [](GameObject* under) {
    auto* go = Spr(under, "Effect_Jubbet_Explosion", "effects/Explosion_Blue", {60, 60}, {0, 0, -1});
    auto* a = go->AddComponent<engine::Animator>();
    for (const char* colour : kColours) {
      auto c = std::make_shared<engine::AnimClip>();
      c->SpriteKey("", 0, std::string("effects/Explosion_") + colour);
      c->ScaleKey("", 0, {1, 1, 1});
      c->ScaleKey("", 0.5f, {1.6f, 1.6f, 1}, engine::Ease::QuadOut);
      c->AlphaKey("", 0, 1);
      c->AlphaKey("", 0.5f, 0, engine::Ease::QuadIn);
      a->AddState(colour, c, false);
    }
    return go;
  };
  auto* notice = Lbl(draw, "Label_Notice", "", 22, {0, -170, -0.2f}, kInk, std::nullopt);
  notice->gameObject()->SetActive(false);
  p->Label_Notice = notice;

  // The daily cards.
  auto* daily = Obj(f.main, "DailyReward");
  p->DailyReward = daily;
  Lbl(daily, "Label_Today", "TODAY'S BONUS", 26, {0, 190, 0}, kInk, std::nullopt);
  Spr(daily, "Coin", "hud/Coin", {48, 48}, {-70, 130, 0});
  p->Label_DailyBonus = Lbl(daily, "Label_DailyBonus", "", 40, {20, 130, 0}, kGold, kDeep);
  for (int i = 0; i < Popup_LuckyJubbet_A::Cards; ++i) {
    const std::string n = "00" + std::to_string(i + 1);
    const float x = -232.0f + 116 * i;
    Spr(daily, "Day_Box" + n, "ui/Popup_Inner", {104, 150}, {x, -10, 0.3f}, 20);
    p->Label_Day[i] = Lbl(daily, "Label_Day" + n, "", 20, {x, 40, 0}, kInk, std::nullopt);
    Spr(daily, "Day_Coin" + n, "hud/Coin", {40, 40}, {x, -4, 0});
    p->Label_BonusValue[i] = Lbl(daily, "Label_BonusValue" + n, "", 22, {x, -48, 0}, kInk, std::nullopt);
    p->img_check[i] = Spr(daily, "img_check_" + n, "ui/Icon_Check", {44, 44}, {x + 30, 50, -0.1f});
  }
  daily->SetActive(false);
  return p;
}

// The inner blocks give the two event popups a Frame and a p of their own, so a button cannot be
// hung on the wrong popup by mistake.
RewardSet RewardScene::Build(GameObject* parent, PopupMapLock& lock, const EconomySet& economy) {
  RewardSet set;
  set.calendar = BuildCalendar(parent, lock, economy);
  set.wheel = BuildWheel(parent, lock, economy);
  set.luckyDraw = BuildLuckyDraw(parent, lock, economy);
  {
    Frame f{};
    auto* p = MakePopup<PopupThanksGivingEvent>(parent, "Popup_ThanksGivingEvent", EventsZ, lock, f);
    Panel(f.main, {560, 560}, "THANKSGIVING", 250);
    Spr(f.main, "Icon", "rewards/btn_event", {120, 120}, {0, 130, 0});
    Lbl(f.main, "Label_Info", "Lives refill every 5 minutes\nwhile the feast lasts!", 26, {0, 30, 0}, kInk, std::nullopt);
    Lbl(f.main, "Label_TimeLeft", "ENDS IN", 22, {0, -40, 0}, kInk, std::nullopt);
    // Left empty because PopupThanksGivingEvent::ShowPopup writes the time left when it opens.
    p->TextRemainEventTime = Lbl(f.main, "TextRemainEventTime", "", 30, {0, -78, 0}, kInk, std::nullopt);
    Btn(f.main, "BT_OK", "ui/Button_Long", {240, 88}, {0, -180, -0.3f}, "OK", 32, [p] { p->ClosePopup(); });
    set.thanksGiving = p;
  }
  {
    Frame f{};
    // The 0.2 puts this popup in front of the Thanksgiving one should both be open: -56.7 against
    // -56.5, still behind the calendar at -57.
    auto* p = MakePopup<PopupAttractMobileEvent>(parent, "Popup_AttractMobileEvent", EventsZ - 0.2f, lock, f);
    Panel(f.main, {560, 600}, "ON THE GO", 270);
    Spr(f.main, "Icon", "rewards/Icon_Phone", {96, 128}, {0, 120, 0});
    Lbl(f.main, "Label_Info", "Wobblix is on phones too!\nTake your stages anywhere.", 26, {0, -10, 0}, kInk,
        std::nullopt);
    Btn(f.main, "BT_OK", "ui/Button_Long", {240, 88}, {0, -190, -0.3f}, "OK", 32, [p] { p->ClosePopup(); });
    set.mobileEvent = p;
  }
  set.events = SceneKit::Part<ThanksGivingEventManager>(parent, "ThanksGivingEventManager");
  // The manager opens these shops itself and checks the pointers first, so a shop missing from the
  // economy only makes its call do nothing.
  set.events->mPopUp_Coin = economy.coinShop;
  set.events->mPopUp_Heart = economy.livesShop;
  set.events->mPopUp_Ruby = economy.jewelShop;
  return set;
}

void RewardScene::BuildLuckyDrawScene(GameObject* root) {
  Spr(root, "Background", "board/Stage_Background", {720, 1040}, {0, 0, 50});
  // Built before the lucky draw, which takes its jewel shop from this set. The IapManager instance
  // is dereferenced here, so it must exist before the scene is built.
  EconomySet economy = EconomyScene::Build(root, NoMapLock::Instance(), *IapManager::Instance(), {});
  Popup_LuckyJubbet_A* p = BuildLuckyDraw(root, NoMapLock::Instance(), economy);
  Lbl(root, "Label_Title", "LUCKY DRAW", 40, {0, 300, 0}, kWhite, kDeep);
  // The mode is chosen before ShowPopup, so the popup opens with it already set. The map button
  // needs one call, since ShowPopup_Lucky does both.
  Btn(root, "BT_Free", "ui/Button_Long", {240, 88}, {0, 120, 0}, "FREE", 30, [p] {
    p->SetLuckyJubbet_Free_AtGameStart();
    p->ShowPopup();
  });
  Btn(root, "BT_Map", "ui/Button_Long_Orange", {240, 88}, {0, 0, 0}, "AT THE MAP", 26, [p] { p->ShowPopup_Lucky(); });
  Btn(root, "BT_Start", "ui/Button_Long_Blue", {240, 88}, {0, -120, 0}, "AT THE START", 26, [p] {
    p->SetLuckyJubbet_AtGameStart();
    p->ShowPopup();
  });
  // It opens at the first frame, at the map's price.
  root->AddComponent<OpenOnStart>()->popup = p;
}

/*
 * Builds the stage's booster bar and passes the stage's calls on to the right button. Build
 * creates the hammer, wand and swap through one template, links them to each other and to a shared
 * buy popup, and adds the question booster, which has its own builder. What the player sees is
 * split over three parents: the buttons on the bar, the targeting looks on the root, and the
 * strikes and marks on the board layer. The remaining methods look a booster up by its kind and
 * forward taps, slide uses, starts and orientation changes.
 */
#include "stage/boosters/WX_StageBoosters.h"

#include <functional>
#include <string>

#include "board/WX_Jubbet_Mover.h"
#include "economy/popups/PopupKit.h"
#include "platform/base/Log.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/toolkit/AnimClip.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/Clickable.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"
#include "stage/boosters/Popup_BuyBooster.h"
#include "stage/boosters/WX_BT_Itm_hammer.h"
#include "stage/boosters/WX_BT_Itm_question.h"
#include "stage/boosters/WX_BT_Itm_swap.h"
#include "stage/boosters/WX_BT_Itm_wand.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

using PopupKit::Btn;
using PopupKit::kDeep;
using PopupKit::kInk;
using PopupKit::kWhite;
using PopupKit::Lbl;
using PopupKit::Obj;
using PopupKit::Spr;

// The rest pose, with one key per track at time 0. It has to set scale, rotation and alpha alike,
// since a strike can end far from rest: WandClip finishes turned by 10 and with alpha 0.
engine::ClipPtr Idle() {
  auto c = std::make_shared<engine::AnimClip>();
  c->ScaleKey("", 0, {1, 1, 1});
  c->RotateKey("", 0, 0);
  c->AlphaKey("", 0, 1);
  return c;
}

// The hammer lifts, swings down onto the cell and bounces back.
engine::ClipPtr HammerClip() {
  // The blow lands at 0.45 s: the angle runs from 50 to -30 within 0.15 s, and the scale is back
  // to 1 at the same moment. The last 0.15 s are the bounce to -15.
  auto c = std::make_shared<engine::AnimClip>();
  c->RotateKey("", 0, 35);
  c->RotateKey("", 0.3f, 50, engine::Ease::QuadOut);
  c->RotateKey("", 0.45f, -30, engine::Ease::QuadIn);
  c->RotateKey("", 0.6f, -15, engine::Ease::QuadOut);
  c->ScaleKey("", 0, {0.6f, 0.6f, 1});
  c->ScaleKey("", 0.3f, {1.1f, 1.1f, 1}, engine::Ease::BackOut);
  c->ScaleKey("", 0.45f, {1, 1, 1});
  return c;
}

// The wand waves over the cell with a pulse.
engine::ClipPtr WandClip() {
  // Lasts 1.0 s, the same time WX_BT_Itm_wand::DestroyJubbet_Coroutine waits before it hides the
  // wand; change the two together. The fade takes the last 0.2 s.
  auto c = std::make_shared<engine::AnimClip>();
  c->ScaleKey("", 0, {0.4f, 0.4f, 1});
  c->ScaleKey("", 0.25f, {1.1f, 1.1f, 1}, engine::Ease::BackOut);
  c->RotateKey("", 0, -20);
  c->RotateKey("", 0.3f, 20, engine::Ease::QuadInOut);
  c->RotateKey("", 0.6f, -20, engine::Ease::QuadInOut);
  c->RotateKey("", 0.9f, 10, engine::Ease::QuadInOut);
  c->AlphaKey("", 0.8f, 1);
  c->AlphaKey("", 1.0f, 0, engine::Ease::QuadIn);
  return c;
}

// The peak moves with the length: at 0.3 s the scale reaches 1.15 after 0.12 s and settles to 1 at
// the end. With fade the alpha hits 0 at that same end; without it the object is still visible
// when the clip is over, so something else has to hide it.
engine::ClipPtr PopClip(float length, bool fade) {
  auto c = std::make_shared<engine::AnimClip>();
  c->ScaleKey("", 0, {0.3f, 0.3f, 1});
  c->ScaleKey("", length * 0.4f, {1.15f, 1.15f, 1}, engine::Ease::QuadOut);
  c->ScaleKey("", length, {1, 1, 1});
  c->AlphaKey("", 0, 1);
  if (fade) c->AlphaKey("", length, 0, engine::Ease::QuadIn);
  return c;
}

// The object starts inactive and its animator disabled, so whoever shows it must undo both before
// calling Play, as the wand's coroutine does. The state name has to equal the string passed to
// Play there.
GameObject* Animated(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size,
                     const std::string& state, engine::ClipPtr clip) {
  auto* go = Spr(parent, name, sprite, size);
  auto* a = go->AddComponent<engine::Animator>();
  a->AddState(state, std::move(clip), false);
  a->AddState("Idle", Idle(), false);
  a->SetEnabled(false);
  go->SetActive(false);
  return go;
}

// One booster button with its badges, lock, disabled overlay and the
// targeting look.
template <class B>
B* MakeButton(GameObject* bar, GameObject* looks, GameObject* effects, const char* icon, float x,
              const WX_StageBoosters::Managers& m) {
  // The button sits at the origin of its slot (its layout message puts it there).
  GameObject* go = Obj(Obj(bar, std::string("Slot_") + B::Name, {x, 0, 0}), B::Name);
  B* b = go->AddComponent<B>();
  // The face is named BT_Itm_wand for all three boosters, not just for the wand, and so is the
  // field that keeps it.
  GameObject* face = Spr(go, "BT_Itm_wand", "boosters/Button_Booster", {104, 104});
  Spr(face, "Icon", icon, {72, 72}, {0, 4, -0.1f});
  b->BT_Itm_wand = face;
  // The collider and the click listener sit on the button's own object, not on the face, so
  // switching the face off would leave them in place.
  b->ItemCollider = go->AddComponent<engine::BoxCollider>(Vec2{104, 104});
  go->AddComponent<engine::Clickable>()->AddListener([b] { b->Click_Item(); });
  b->Disable02 = Spr(go, "Disable02", "boosters/Booster_Disabled", {104, 104}, {0, 0, -0.2f});
  // The wand's refresh never touches its overlay, so it starts hidden.
  if (b->Kind() == WX_Booster::Wand) b->Disable02->SetActive(false);
  // Depth orders the layers: overlay at -0.2, lock at -0.3, badges at -0.4, each nearer than the
  // one before. The count and plus badges share one corner, so they are to be shown in turn.
  b->mLock = Spr(go, "mLock", "boosters/Booster_Lock", {52, 60}, {0, -6, -0.3f});
  GameObject* count = Spr(go, "CountBg", "boosters/Badge_Count", {44, 44}, {36, 36, -0.4f});
  b->CountBg = count;
  b->Label_ItemCount02 = Lbl(count, "Label_ItemCount02", "0", 22, {0, 1, -0.1f});
  b->PlusBg = Spr(go, "PlusBg", "boosters/Badge_Plus", {44, 44}, {36, 36, -0.4f});

  // Over the bar and the top of the screen, with the button itself lit.
  GameObject* mask = Spr(looks, std::string("Mask_") + B::Name, "title/Loading_Cover", {720, 130},
                         {0, WX_StageBoosters::BarY, -24});
  mask->GetComponent<engine::Sprite>()->SetColor(Color{0, 0, 30, 150});
  b->Mask = mask;
  GameObject* dark = Spr(looks, std::string("Wand_Blackscreens_") + B::Name, "title/Loading_Cover", {720, 170},
                         {0, 400, -24});
  dark->GetComponent<engine::Sprite>()->SetColor(Color{0, 0, 30, 150});
  b->Wand_Blackscreens = dark;
  // This copy of the button hangs outside the bar and does not inherit its scale. Both the x
  // position and the object's own scale therefore take BarScale, or the lit button would miss the
  // one beneath it.
  GameObject* inUse = Spr(looks, std::string("ItemUse02_") + B::Name, "boosters/Booster_InUse", {132, 132},
                    {x * WX_StageBoosters::BarScale, WX_StageBoosters::BarY, -26});
  inUse->SetLocalScale({WX_StageBoosters::BarScale, WX_StageBoosters::BarScale, 1});
  Spr(inUse, "Icon", icon, {72, 72}, {0, 4, -0.1f});
  b->ItemUse02 = inUse;
  for (auto* o : {b->Mask.get(), b->Wand_Blackscreens.get(), b->ItemUse02.get()}) o->SetActive(false);

  // Placed under the board's effects rather than the bar, so the cross can appear over a board
  // cell.
  GameObject* cross = Spr(effects, std::string("Item_ani_x_") + B::Name, "boosters/Refusal_X", {80, 80});
  engine::Animator* anim = cross->AddComponent<engine::Animator>();
  anim->AddState("ani_x", PopClip(0.3f, false), false);
  anim->AddState("Idle", Idle(), false);
  cross->SetActive(false);
  b->Item_ani_x = cross;

  // The managers are stored as given, and one may be null: the wand's code tests each pointer
  // before using it.
  b->mWX_Jubbet_Mover = m.mover;
  b->mWX_Jubbet_Destroyer = m.destroyer;
  b->mWX_MagicJubbetManager = m.magic;
  b->mWX_JubbetDragManager = m.drag;
  b->mWX_GameClearManager = m.clear;
  b->mSlide_NoMoreMoves = m.noMoreMoves;
  b->mSlide_BombExplode = m.bombExplode;
  b->mLessons = m.lessons;
  return b;
}

// One popup serves the hammer, wand and swap. The title, picture, count and description are kept
// in its fields so that they can be changed after the build; the texts and picture set here are
// just starting values.
Popup_BuyBooster* MakeBuyPopup(GameObject* root) {
  PopupKit::Frame f = PopupKit::MakeFrame(root, Popup_BuyBooster::ObjectName, WX_StageBoosters::PopupZ);
  auto* p = f.root->AddComponent<Popup_BuyBooster>();
  p->SetMapTouch(&NoMapLock::Instance());
  GameObject* main = f.main;
  p->Switch = f.sw;
  p->Main = main;
  GameObject* ribbon = PopupKit::Panel(main, {560, 600}, "Magic Hammer", 270);
  // Relies on PopupKit::Panel naming its label child "Title"; a rename there has to be followed
  // here.
  p->Label_ItemName = ribbon->FindChild("Title")->GetComponent<engine::TextMesh>();
  Spr(main, "Img_Glow", "boosters/Offer_Glow", {220, 220}, {-90, 110, 0.1f});
  auto* pic = Spr(main, "img_item", "boosters/magic_hammer_l", {160, 160}, {-90, 110, 0});
  p->img_item = pic->GetComponent<engine::Sprite>();
  auto* count = Spr(main, "Count_Bubble", "boosters/Badge_Count", {84, 84}, {110, 110, 0});
  Lbl(count, "Label_X", "x", 22, {-18, 0, -0.1f});
  p->Label_ItemCount = Lbl(count, "Label_ItemCount", "3", 36, {8, 2, -0.1f});
  Spr(main, "Desc_Box", "slides/Panel_Rows", {480, 150}, {0, -60, 0.3f}, 30);
  p->Label_ItemDesciption = Lbl(main, "Label_ItemDesciption", "", 22, {0, -60, 0}, kInk, std::nullopt);
  auto* jewels = Spr(main, "Jewel_Box", "slides/Panel_Rows", {130, 54}, {170, 215, 0}, 24);
  Spr(jewels, "Jewel_Icon", "hud/Jewel", {40, 40}, {-40, 0, -0.1f});
  p->mWX_UI_Ruby = Lbl(jewels, "Jewel_Label", "0", 24, {16, 0, -0.1f});
  Btn(main, "BT_Buy", "slides/Button_Buy", {300, 96}, {0, -200, 0}, "BUY", 34, [p] { p->Click_Buy(); });
  Btn(main, "BT_Close", "ui/Button_Close", {64, 64}, {250, 270, -0.3f}, "", 0, [p] { p->Click_Close(); });
  return p;
}
}  // namespace

std::shared_ptr<WX_StageBoosters> WX_StageBoosters::Build(GameObject* root, GameObject* boardLayer,
                                                          const Managers& m) {
  auto s = std::make_shared<WX_StageBoosters>();
  auto* bar = Obj(root, "Booster_Bar", {0, BarY, -20});
  bar->SetLocalScale({BarScale, BarScale, 1});
  Spr(bar, "Bar_Back", "boosters/Booster_Bar", {400, 104}, {0, -2, 1}, 40);
  // A child of the board layer because strikes are placed in local board coordinates: the wand's
  // coroutine sets its position from CellPos.
  GameObject* effects = Obj(boardLayer, "BoosterEffects", {0, 0, -17});
  // The targeting looks sit one level down: entering the stage again
  // switches every child of the scene's root back on.
  GameObject* looks = Obj(root, "Booster_Looks");
  s->hammer = MakeButton<WX_BT_Itm_hammer>(bar, looks, effects, "icons/Item_Hammer", -125, m);
  s->wand = MakeButton<WX_BT_Itm_wand>(bar, looks, effects, "icons/Item_Wand", 0, m);
  s->swap = MakeButton<WX_BT_Itm_swap>(bar, looks, effects, "icons/Item_Swap", 125, m);
  // Each booster gets the other two. This has to wait until all three exist, so it cannot be part
  // of MakeButton.
  s->hammer->mOther[0] = s->wand;
  s->hammer->mOther[1] = s->swap;
  s->wand->mOther[0] = s->hammer;
  s->wand->mOther[1] = s->swap;
  s->swap->mOther[0] = s->hammer;
  s->swap->mOther[1] = s->wand;

  s->hammer->Item_Hammer = Animated(effects, "Item_Hammer", "boosters/Hammer_Strike", {120, 120}, "Item_hammer",
                                    HammerClip());
  s->wand->Item_Wand =
      Animated(effects, "Item_Wand", "boosters/Wand_Strike", {130, 130}, "Item_magicStick", WandClip());
  // A swap involves two cells, so the marks and the bursts come in pairs. The marks are plain
  // sprites without an animator and are hidden by hand; Animated already hides the bursts.
  s->swap->Item_Select_A = Spr(effects, "Item_Select_A", "boosters/Swap_Select", {96, 96});
  s->swap->Item_Select_B = Spr(effects, "Item_Select_B", "boosters/Swap_Select", {96, 96});
  s->swap->Item_Select_A->SetActive(false);
  s->swap->Item_Select_B->SetActive(false);
  s->swap->Ani_Swap_A = Animated(effects, "Ani_Swap_A", "effects/Swap_Burst", {110, 110}, "ani_swap", PopClip(0.3f, true));
  s->swap->Ani_Swap_B = Animated(effects, "Ani_Swap_B", "effects/Swap_Burst", {110, 110}, "ani_swap", PopClip(0.3f, true));

  // Stands at x = 250, one step of 125 to the right of the swap. It is not made by MakeButton and
  // is in none of the mOther links, so Button and AnyTargeting do not cover it.
  s->question = WX_BT_Itm_question::Build(bar, 250, m.mover, m.moves, m.balls, m.clear, m.drag);

  s->buyPopup = MakeBuyPopup(root);
  s->buyPopup->mWX_BT_Itm_hammer = s->hammer;
  s->buyPopup->mWX_BT_Itm_wand = s->wand;
  s->buyPopup->mWX_BT_Itm_swap = s->swap;
  s->jewelShop = m.jewelShop;
  s->buyPopup->mPopUp_Ruby = m.jewelShop;
  // The links run both ways: the popup knows the three boosters, and each booster knows the popup.
  // The casts give the braced list a single element type, without which the loop would not
  // compile.
  for (WX_BT_Itm_Booster* b : {static_cast<WX_BT_Itm_Booster*>(s->hammer), static_cast<WX_BT_Itm_Booster*>(s->wand),
                               static_cast<WX_BT_Itm_Booster*>(s->swap)})
    b->mPopup_BuyBooster = s->buyPopup;
  return s;
}

WX_BT_Itm_Booster* WX_StageBoosters::Button(WX_Booster b) const {
  switch (b) {
    case WX_Booster::Hammer: return hammer;
    case WX_Booster::Wand: return wand;
    case WX_Booster::Swap: return swap;
  }
  // Reached for a value outside the three cases; IsBoosterActive and TouchJubbet both test for
  // this null.
  return nullptr;
}

bool WX_StageBoosters::IsBoosterActive(WX_Booster b) const {
  const WX_BT_Itm_Booster* button = Button(b);
  return button && button->isActive;
}

// True while at least one of the three buttons is active; a missing button counts as inactive.
bool WX_StageBoosters::AnyTargeting() const {
  return IsBoosterActive(WX_Booster::Hammer) || IsBoosterActive(WX_Booster::Wand) ||
         IsBoosterActive(WX_Booster::Swap);
}

bool WX_StageBoosters::WandAllowItemTouch() const { return wand && wand->AllowItemTouch; }

void WX_StageBoosters::TouchJubbet(WX_Booster b, int x, int y) {
  // The board is 7 columns by 9 rows, so (6, 8) is the last cell let through and (7, 0) is
  // dropped. The check matters because the wand indexes JubbetTile with these numbers directly.
  if (x < 0 || y < 0 || x >= 7 || y >= 9) return;
  if (WX_BT_Itm_Booster* button = Button(b)) button->TouchJubbet(x, y);
}

bool WX_StageBoosters::UseBoosterFromSlide(eIngameItem item, SlideBoosterFrom from) {
  // An item that is neither Hammer nor Wand falls through to the swap.
  WX_BT_Itm_Booster* button = item == eIngameItem::Hammer ? static_cast<WX_BT_Itm_Booster*>(hammer)
                              : item == eIngameItem::Wand ? static_cast<WX_BT_Itm_Booster*>(wand)
                                                          : static_cast<WX_BT_Itm_Booster*>(swap);
  if (!button) return false;
  // The swap takes the no-more-moves path even when the bomb slide asks for it; just the hammer
  // and the wand have a bomb path here. The result is the button's own answer, or false if there
  // is no button.
  if (from == SlideBoosterFrom::BombExplode && item != eIngameItem::Swap) return button->Click_Item_ForBombExplode();
  return button->Click_Item_ForNoMoreMoves();
}

void WX_StageBoosters::ShowItemPer() {
  if (question) question->ShowItemPer();
}

void WX_StageBoosters::Managed_Start() {
  // Closed before the buttons start, so a popup left open earlier does not stay over the new
  // start.
  if (buyPopup) buyPopup->ClosePopup();
  if (swap) swap->Managed_Start();
  if (hammer) hammer->Managed_Start();
  if (question) question->Managed_Start();
  if (wand) wand->Managed_Start();
}

void WX_StageBoosters::BroadcastMessage_ChangeOrientation() {
  // The buttons are told first, then the question booster and the buy popup; any that is missing
  // is skipped.
  for (WX_BT_Itm_Booster* b : {static_cast<WX_BT_Itm_Booster*>(swap), static_cast<WX_BT_Itm_Booster*>(hammer),
                               static_cast<WX_BT_Itm_Booster*>(wand)})
    if (b) b->BroadcastMessage_ChangeOrientation();
  if (question) question->BroadcastMessage_ChangeOrientation();
  if (buyPopup) buyPopup->BroadcastMessage_ChangeOrientation();
}

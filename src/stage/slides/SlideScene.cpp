/*
 * Builds the object tree of the in-stage slides, the settings popup and the older panels, and
 * wires their buttons to the components. The builders write the labels, icons and objects that a
 * component may change later into its fields, then store the component in the SlideSet that
 * SlideScene::Build returns. MakeRows, JewelBox and BuyButton are parts shared by several slides,
 * and BuildContinue joins them with the booster slots into the frame of the two keep-playing
 * slides. Positions are relative to the parent object, and a lower z lies nearer the viewer. Texts
 * such as "0" are starting values; nothing here reads the state of the game.
 */
#include "stage/slides/SlideScene.h"

#include <functional>
#include <memory>

#include "economy/popups/PopupKit.h"
#include "economy/shops/WalletShops.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/toolkit/AnimClip.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/Clickable.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

using namespace PopupKit;

// The goal status rows: the score row under Condition_1 (moved as a whole)
// and the collection row beside it.
void MakeRows(GameObject* main, SlideGoalRows& r, float y) {
  // The box is a child of main, not of Condition_1, so it stays in place when the score row is
  // moved.
  Spr(main, "Rows_Box", "slides/Panel_Rows", {520, 110}, {0, y, 0.3f}, 30);
  auto* c1 = Obj(main, "Condition_1", {0, y, 0});
  r.Condition_1 = c1;
  Spr(c1, "Condition_1_icn", "hud/Goal_Score", {48, 48}, {-210, 0, 0});
  r.Condition_1_Label_ConditionInfo_1_1 = Lbl(c1, "Condition_1_Label_ConditionInfo_1_1", "0", 30, {-158, 0, 0});
  // This label is not kept in r: the total of the score row stays "/ 1", and only the count before
  // it can change.
  Lbl(c1, "Condition_1_Label_Of", "/ 1", 30, {-112, 0, 0});
  Spr(c1, "Condition_1_checkbox", "ui/Checkbox", {44, 44}, {-54, 0, 0});
  // Tick and cross share the checkbox's spot, 0.1 in front of it, so they overlap unless at least
  // one of them is hidden.
  r.Condition_1_icn_check = Spr(c1, "Condition_1_icn_check", "ui/Icon_Check", {44, 44}, {-54, 0, -0.1f});
  r.Condition_1_icn_X = Spr(c1, "Condition_1_icn_X", "ui/Icon_X", {44, 44}, {-54, 0, -0.1f});

  auto* c2 = Obj(main, "Condition_2", {0, y, 0});
  // All three pictures stand on the same spot, and which one fits depends on the stage's
  // collection goal. They differ in size but not in centre, so the count beside them needs no
  // shift.
  r.Condition_2_Img_clearCondition_candy_2 = Spr(c2, "Condition_2_Img_clearCondition_candy_2", "hud/Goal_Candy", {56, 48}, {40, 0, 0});
  r.Condition_2_Img_clearCondition_choco_2 = Spr(c2, "Condition_2_Img_clearCondition_choco_2", "hud/Goal_Chocolate", {48, 48}, {40, 0, 0});
  r.Condition_2_Img_clearCondition_icecream_2 = Spr(c2, "Condition_2_Img_clearCondition_icecream_2", "hud/Goal_Icecream", {48, 56}, {40, 0, 0});
  r.Condition_2_Label_ConditionInfo_2_1 = Lbl(c2, "Condition_2_Label_ConditionInfo_2_1", "0", 30, {100, 0, 0});
  // Kept as an object and not as a label: its text is fixed, so it can only be shown or hidden
  // along with the counts around it.
  r.Condition_2_Label_slash_2 = Lbl(c2, "Condition_2_Label_slash_2", "/", 30, {134, 0, 0})->gameObject();
  r.Condition_2_Label_ConditionInfo_2_2 = Lbl(c2, "Condition_2_Label_ConditionInfo_2_2", "0", 30, {170, 0, 0});
  r.Condition_2_img_checkbox2 = Spr(c2, "Condition_2_img_checkbox2", "ui/Checkbox", {44, 44}, {226, 0, 0});
  r.Condition_2_icn_check = Spr(c2, "Condition_2_icn_check", "ui/Icon_Check", {44, 44}, {226, 0, -0.1f});
  r.Condition_2_icn_X = Spr(c2, "Condition_2_icn_X", "ui/Icon_X", {44, 44}, {226, 0, -0.1f});
}

// The three booster slots; the first two are buttons.
void MakeSlots(GameObject* main, SlideItemSlots& items, float y, std::function<void()> hammer,
               std::function<void()> wand) {
  const char* icons[3] = {"icons/Item_Hammer", "icons/Item_Wand", "icons/Item_Swap"};
  // The third entry is an empty function, which tests false in the loop below. The swap slot
  // therefore gets neither collider nor Clickable and only shows its state. To make it a button, a
  // third handler is enough.
  std::function<void()> clicks[3] = {std::move(hammer), std::move(wand), {}};
  for (int i = 0; i < 3; ++i) {
    const std::string n = "0" + std::to_string(i + 1);
    // The slots are 170 apart and centred on the panel: i = 0, 1, 2 gives x = -170, 0, 170. At 124
    // wide, that leaves 46 between neighbours.
    auto* slot = Spr(main, "Boost" + n, "slides/Slot_Item", {124, 124}, {-170.0f + 170.0f * i, y, 0});
    Spr(slot, "Boost" + n + "_Icon", icons[i], {80, 80}, {0, 4, -0.1f});
    SlideItemSlot& s = items.slots[i];
    s.Boost = slot;
    if (clicks[i]) {
      s.Boost_Collider = slot->AddComponent<engine::BoxCollider>(Vec2{124, 124});
      slot->AddComponent<engine::Clickable>()->AddListener(clicks[i]);
    }
    s.BoostLock = Spr(slot, "BoostLock" + n, "icons/Icon_Lock", {56, 56}, {0, 0, -0.3f});
    // The counter badge and the plus further down share the corner at (44, 44), so a slot should
    // show one or the other. The count is a child of the badge and goes out of sight with it.
    s.BoostCounter = Spr(slot, "BoostCounter" + n, "ui/Badge", {44, 44}, {44, 44, -0.3f});
    s.BoostCounter_Label = Lbl(s.BoostCounter.get(), "BoostCounter" + n + "_Label", "0", 22, {0, 1, -0.1f});
    s.BoostPlus = Spr(slot, "BoostPlus" + n, "icons/Icon_Plus", {44, 44}, {44, 44, -0.3f});
  }
}

// The jewels the player has; a purchase in the shop over the slide shows at once.
engine::TextMesh* JewelBox(GameObject* main, Vec3 pos) {
  auto* box = Spr(main, "Jewel_Box", "slides/Panel_Rows", {130, 54}, pos, 24);
  Spr(box, "Jewel_Icon", "hud/Jewel", {40, 40}, {-40, 0, -0.1f});
  auto* label = Lbl(box, "Jewel_Label", "0", 24, {16, 0, -0.1f});
  // The component is given the label to keep up to date, while the caller gets the label itself
  // and not the component.
  box->AddComponent<WX_UI_Ruby>()->Label_RubyCount = label;
  return label;
}

// A buy button whose price in jewels stands on the jewel at its left end.
SlidePrice BuyButton(GameObject* main, const std::string& name, Vec2 size, Vec3 pos, const std::string& label,
                     int fontSize, const char* iid, std::function<void()> fn) {
  GameObject* button = Btn(main, name, "slides/Button_Buy", size, pos, label, fontSize, std::move(fn));
  // The art's jewel is centred 45 of its 300 units from the left edge.
  const float jewelX = size.x * (45.0f / 300 - 0.5f);
  // The price label starts empty and is returned together with the item id, so the slide can fill
  // it in later. For a 300 wide button jewelX is 300 * (0.15 - 0.5) = -105, and for a 250 wide one
  // it is -87.5, so the price stays on the jewel at either width.
  return {iid, Lbl(button, name + "_Price", "", 22, {jewelX, 8, -0.2f}, kWhite, Color{120, 20, 50, 255})};
}

void BuildGoals(GameObject* parent, SlideSet& set) {
  Frame f;
  auto* g = MakePanel<WX_Slide_Goals>(parent, "Slide_Goals", SlideScene::SlidesZ, f);
  Spr(f.main, "Band", "slides/Band_Goals", {640, 300}, {0, -10, 0.5f});
  Lbl(f.main, "Title", "GOALS", 48, {0, 80, 0}, kGold, kDeep);
  auto* c1 = Obj(f.main, "Condition_1");
  g->Condition_1 = c1;
  Spr(c1, "Img_clearCondition_score", "hud/Goal_Score", {56, 56}, {-185, 22, 0});
  // Each goal's text keeps to its half of the band: long ones wrap.
  g->Label_ConditionInfo_1_2 = Lbl(c1, "Label_ConditionInfo_1_2", "SCORE 0 POINTS!", 20, {-185, -26, 0});
  // A 250 wide line centred at -185 runs from -310 to -60, inside the left half of the 640 wide
  // band. On the other side, 270 centred at 150 runs from 15 to 285, so the two texts cannot meet.
  g->Label_ConditionInfo_1_2->SetWrapWidth(250);
  auto* c2 = Obj(f.main, "Condition_2", {150, -72.9491f, -1});
  g->Condition_2 = c2;
  // As in the goal rows, the three pictures lie on one spot and one of them is meant to be seen.
  g->Img_clearCondition_candy_2 = Spr(c2, "Img_clearCondition_candy_2", "hud/Goal_Candy", {64, 56}, {-40, 22, 0});
  g->Img_clearCondition_choco_2 = Spr(c2, "Img_clearCondition_choco_2", "hud/Goal_Chocolate", {56, 56}, {-40, 22, 0});
  g->Img_clearCondition_ice_2 = Spr(c2, "Img_clearCondition_ice_2", "hud/Goal_Icecream", {52, 60}, {-40, 22, 0});
  g->Label_ConditionInfo_2_1 = Lbl(c2, "Label_ConditionInfo_2_1", "X 00", 28, {30, 22, 0}, kGold, kDeep);
  g->Label_ConditionInfo_2_2 = Lbl(c2, "Label_ConditionInfo_2_2", "", 17, {0, -26, 0});
  g->Label_ConditionInfo_2_2->SetWrapWidth(270);
  set.goals = g;
}

// The keep-playing slides share their frame: the panel with its title, the
// jewel box (at jewelsAt), the goal rows, the booster slots and the give-up
// button. badge adds the slide's own picture, buy its buy buttons.
template <class S>
S* BuildContinue(GameObject* parent, const std::string& title, Vec3 jewelsAt,
                 const std::function<void(GameObject*, S*)>& badge, const std::function<void(GameObject*, S*)>& buy) {
  // S must offer ObjectName, mWX_UI_Ruby, mRows, mItems, Click_Hammer, Click_Wand and
  // Close_ForGameOver, or the template does not compile. MakePanel has to run first because it
  // fills f, and everything after it is built under f.main.
  Frame f;
  auto* s = MakePanel<S>(parent, S::ObjectName, SlideScene::SlidesZ, f);
  Panel(f.main, {600, 660}, title, 300);
  s->mWX_UI_Ruby = JewelBox(f.main, jewelsAt);
  badge(f.main, s);
  MakeRows(f.main, s->mRows, 110);
  // The handlers capture the bare pointer s, so the slide component must live at least as long as
  // its buttons.
  MakeSlots(f.main, s->mItems, -40, [s] { s->Click_Hammer(); }, [s] { s->Click_Wand(); });
  buy(f.main, s);
  Btn(f.main, "BT_GiveUp", "slides/Button_GiveUp", {220, 76}, {0, -266, 0}, "GIVE UP", 26, [s] { s->Close_ForGameOver(); });
  return s;
}

void BuildNoMoreMoves(GameObject* parent, SlideSet& set) {
  // The jewels beside the one buy button.
  set.noMoreMoves = BuildContinue<Slide_NoMoreMoves>(
      parent, "NO MORE MOVES!", {180, -165, 0},
      [](GameObject* main, Slide_NoMoreMoves* s) {
        // The bomb picture is kept in mItems so that the slide can switch it; the burst of the
        // bomb slide is plain decoration and is not kept.
        s->mItems.Img_Bomb = Spr(main, "Img_Bomb", "hud/Time_Bomb", {56, 60}, {220, 215, 0});
      },
      [](GameObject* main, Slide_NoMoreMoves* s) {
        // The button covers x from -210 to 90 and the 130 wide jewel box at 180 starts at 115, so
        // both fit on one line.
        s->mPrices.push_back(BuyButton(main, "BT_Plus5Moves", {300, 96}, {-60, -170, 0}, "+5 MOVES", 32, "15",
                                       [s] { s->Click_Plus5Moves(); }));
      });
}

void BuildBombExplode(GameObject* parent, SlideSet& set) {
  set.bombExplode = BuildContinue<Slide_BombExplode>(
      parent, "KABOOM!", {-200, 215, 0},
      [](GameObject* main, Slide_BombExplode*) {
        Spr(main, "Img_Burst", "slides/Bomb_Burst", {96, 96}, {220, 215, 0.1f});
      },
      [](GameObject* main, Slide_BombExplode* s) {
        // The id given here has to match the one the click handler requests: Click_Plus5Times asks
        // for "14" and Click_Plus5Moves for "15". If they differ, the button shows the price of
        // another item than it buys. Two 250 wide buttons at -134 and 134 leave a gap of 18, which
        // fills the row, so this slide has its jewel box at the top.
        s->mPrices.push_back(BuyButton(main, "BT_Plus5Times", {250, 96}, {-134, -170, 0}, "+5 TURNS", 28, "14",
                                       [s] { s->Click_Plus5Times(); }));
        s->mPrices.push_back(BuyButton(main, "BT_Plus5Moves", {250, 96}, {134, -170, 0}, "+5 MOVES", 28, "15",
                                       [s] { s->Click_Plus5Moves(); }));
      });
}

void BuildGameFailed(GameObject* parent, SlideSet& set) {
  Frame f;
  auto* s = MakePanel<WX_Slide_GameFailed>(parent, "Slide_GameFailed", SlideScene::SlidesZ, f);
  Panel(f.main, {600, 400}, "NO MATCHES LEFT!", 170);
  Lbl(f.main, "Label_Info", "THE BOARD IS STUCK", 26, {0, 70, 0}, kInk, std::nullopt);
  // No button is built on this slide, so leaving it is up to its component or the stage
  // controller.
  MakeRows(f.main, s->mRows, -30);
  set.gameFailed = s;
}

// Scales from the first value to the peak at half the length and then to 1, whatever it started
// from. With 0.8, 1.12 and 0.3 that is 0.8 at 0 s, 1.12 at 0.15 s and 1 at 0.3 s. Because it ends
// at 1, another pulse that starts from 1 can follow without a jump.
engine::ClipPtr PulseClip(float from, float peak, float length) {
  auto c = std::make_shared<engine::AnimClip>();
  c->ScaleKey("", 0, {from, from, 1});
  c->ScaleKey("", length * 0.5f, {peak, peak, 1}, engine::Ease::QuadOut);
  c->ScaleKey("", length, {1, 1, 1}, engine::Ease::QuadIn);
  return c;
}

engine::ClipPtr BurstClip() {
  auto c = std::make_shared<engine::AnimClip>();
  c->ScaleKey("", 0, {0.2f, 0.2f, 1});
  c->ScaleKey("", 0.45f, {1.1f, 1.1f, 1}, engine::Ease::QuadOut);
  c->AlphaKey("", 0, 1);
  // Holds full alpha for the first half; without this key the fade would begin at 0. The burst
  // keeps growing from 1.1 to 1.25 while it fades, and the last alpha is 0, so a burst that has
  // played out is invisible.
  c->AlphaKey("", 0.5f, 1);
  c->AlphaKey("", 1.0f, 0, engine::Ease::QuadIn);
  c->ScaleKey("", 1.0f, {1.25f, 1.25f, 1});
  return c;
}

void BuildLevelComplete(GameObject* parent, SlideSet& set) {
  Frame f;
  auto* s = MakePanel<WX_Slide_LevelComp>(parent, "Slide_LevelComplete", SlideScene::SlidesZ, f);
  Panel(f.main, {600, 560}, "LEVEL COMPLETE!", 250);
  const float xs[3] = {-150, 0, 150};
  const float ys[3] = {80, 110, 80};
  // The component has a separate field for each star, so these tables of pointers let one loop
  // fill them. Index k stands for star k + 1, and the order must stay the same in both tables and
  // in xs and ys.
  engine::ObjectRef* empty[3] = {&s->Img_star01_empty, &s->Img_star02_empty, &s->Img_star03_empty};
  engine::ObjectRef* full[3] = {&s->Img_star01_full, &s->Img_star02_full, &s->Img_star03_full};
  for (int k = 0; k < 3; ++k) {
    // The middle star is larger and 30 higher than its neighbours: 150 by 144 against 124 by about
    // 119. The full star lies 0.1 in front of the empty one and covers it when shown.
    const float size = k == 1 ? 150 : 124;
    const std::string n = "0" + std::to_string(k + 1);
    *empty[k] = Spr(f.main, "Img_star" + n + "_empty", "slides/Star_Big_Empty", {size, size * 0.96f}, {xs[k], ys[k], 0});
    *full[k] = Spr(f.main, "Img_star" + n + "_full", "slides/Star_Big_Full", {size, size * 0.96f}, {xs[k], ys[k], -0.1f});
  }
  auto* plate = Spr(f.main, "Score_Plate", "slides/Score_Plate", {380, 100}, {0, -90, 0});
  Lbl(plate, "Label_Caption", "SCORE", 20, {0, 62, -0.1f}, kInk, std::nullopt);
  s->Label_Score = Lbl(plate, "Label_Score", "", 46, {0, 2, -0.1f}, kGold, kDeep);
  // The animator sits on the plate, so a pulse scales the caption and the score along with it.
  // States are found by name, so a rename here must be made wherever they are played.
  auto* anim = plate->AddComponent<engine::Animator>();
  anim->AddState("Anim_LevelCompleteScore", PulseClip(0.8f, 1.12f, 0.3f), false);
  anim->AddState("Anim_LevelCompleteIdle", PulseClip(1.0f, 1.2f, 0.35f), false);
  s->LevelCompleteScoreAnim = anim;
  const Vec3 spots[5] = {{-220, 170, -0.5f}, {210, 190, -0.5f}, {-120, -200, -0.5f}, {190, -190, -0.5f}, {0, 250, -0.5f}};
  const char* looks[5] = {"slides/Firework_Pink", "slides/Firework_Gold", "slides/Firework_Blue", "slides/Firework_Pink",
                          "slides/Firework_Gold"};
  for (int k = 0; k < 5; ++k) {
    auto* fw = Spr(f.main, "Ani_fireWork_" + std::to_string(k + 1), looks[k], {180, 180}, spots[k]);
    fw->AddComponent<engine::Animator>()->AddState("ani_fireWork", BurstClip(), false);
    // Built switched off, so no firework is seen until one is activated through Ani_fireWork.
    fw->SetActive(false);
    s->Ani_fireWork[k] = fw;
  }
  set.levelComplete = s;
}

void BuildBuyExtraMoves(GameObject* parent, SlideSet& set) {
  Frame f;
  auto* s = MakePanel<WX_Slide_BuyExtraMoves>(parent, "Slide_BuyExtraMoves", SlideScene::SlidesZ, f);
  Panel(f.main, {600, 440}, "NEED MORE MOVES?", 190);
  Spr(f.main, "Img_Moves", "icons/Icon_Moves", {72, 72}, {0, 100, 0});
  MakeRows(f.main, s->mRows, 10);
  // This slide has one price and keeps it in mPrice, not in a list. It uses the same id "15" as
  // the +5 moves buttons of the keep-playing slides.
  s->mPrice = BuyButton(f.main, "BT_Buy", {300, 96}, {-60, -120, 0}, "+5 MOVES", 32, "15", [s] { s->Click_Buy(); });
  s->mWX_UI_Ruby = JewelBox(f.main, {180, -115, 0});
  Btn(f.main, "BT_Close", "ui/Button_Close", {64, 64}, {262, 170, -0.3f}, "", 0, [s] { s->Click_Close(); });
  set.buyExtraMoves = s;
}

// Builds one setting with two buttons on the same spot and hands both back through on and off, so
// the popup can show the one that fits. pressOn belongs to the button seen while the setting is
// on, so it runs when the player turns the setting off; pressOff is the reverse.
GameObject* SwitchRow(GameObject* main, const std::string& name, const std::string& icon, const std::string& text,
                      float y, engine::ObjectRef& on, engine::ObjectRef& off, std::function<void()> pressOn,
                      std::function<void()> pressOff) {
  auto* row = Obj(main, name, {0, y, 0});
  Spr(row, name + "_Box", "slides/Panel_Rows", {420, 84}, {0, 0, 0.2f}, 30);
  Spr(row, name + "_Icon", icon, {56, 56}, {-160, 0, 0});
  Lbl(row, name + "_Label", text, 24, {-40, 0, 0}, kInk, std::nullopt);
  // The visible button says the state; pressing it flips it.
  on = Btn(row, name + "_On", "ui/Toggle_On", {96, 48}, {140, 0, 0}, "", 0, std::move(pressOn));
  off = Btn(row, name + "_Off", "ui/Toggle_Off", {96, 48}, {140, 0, 0}, "", 0, std::move(pressOff));
  return row;
}

void BuildSettings(GameObject* parent, SlideSet& set, bool withBackKey) {
  Frame f;
  auto* p = MakePanel<WX_Popup_Setting_Ingame>(parent, "Popup_Setting_Ingame", SlideScene::SettingsZ, f);
  Panel(f.main, {540, 700}, "PAUSED", 320);
  SwitchRow(f.main, "Row_Music", "icons/Icon_Music", "MUSIC", 200, p->btn_SoundOn, p->btn_SoundOff,
            [p] { p->Click_Sound_On(); }, [p] { p->Click_Sound_Off(); });
  SwitchRow(f.main, "Row_Effect", "icons/Icon_Sound", "SOUND", 100, p->btn_EffectOn, p->btn_EffectOff,
            [p] { p->Click_Effect_On(); }, [p] { p->Click_Effect_Off(); });
  // The ALERTS row is tied to the fields and handlers with Purchase in their names, so look there
  // when changing it.
  SwitchRow(f.main, "Row_Notification", "icons/Icon_Mail", "ALERTS", 0, p->btn_PurchaseOn, p->btn_PurchaseOff,
            [p] { p->Click_PurchaseOn(); }, [p] { p->Click_PurchaseOff(); });
  Btn(f.main, "BT_Continue", "ui/Button_Long", {300, 88}, {0, -110, 0}, "CONTINUE", 30, [p] { p->ClickContinue(); });
  Btn(f.main, "BT_Retry", "ui/Button_Long_Blue", {240, 80}, {-128, -220, 0}, "RETRY", 28, [p] { p->Click_Retry(); });
  Btn(f.main, "BT_Quit", "ui/Button_Long_Orange", {240, 80}, {128, -220, 0}, "QUIT", 28, [p] { p->ClickExit(); });
  // The key is checked from the popup's root. Pass false once the stage controller checks it, or
  // one press could be handled in both places.
  if (withBackKey) f.root->AddComponent<WX_Popup_Setting_Ingame_BackKey>();
  set.settings = p;
}

// These panels do without MakePanel. The pause, start and level-clear components sit on an outer
// object that stays active, and only the child with the visible parts is switched off, so the
// component can show it again. The pause and speed buttons carry their component on the hidden
// object itself, so that whole object has to be activated.
void BuildOldPanels(GameObject* parent, SlideSet& set) {
  auto* pause = Obj(parent, "PopUp_GamePause", {0, 0, SlideScene::SlidesZ});
  auto* pp = pause->AddComponent<WX_GamePlay_PopUp_GamePause>();
  auto* pbg = Spr(pause, "Img_Background", "slides/Panel_Slide", {480, 360}, {}, 56);
  pp->Img_Background = pbg;
  // Much larger than the 480 by 360 panel, so it also covers the stage around it. Its centre is 1
  // further back, which keeps the buttons at -0.2 in front of it.
  pbg->AddComponent<engine::BoxCollider>(Vec2{720, 1040}, Vec3{0, 0, 1});
  Lbl(pbg, "Title", "PAUSE", 40, {0, 110, -0.1f}, kGold, kDeep);
  Btn(pbg, "BT_Continue", "ui/Button_Long", {260, 84}, {0, 10, -0.2f}, "CONTINUE", 28, [pp] { pp->ClickContinue(); });
  Btn(pbg, "BT_Exit", "ui/Button_Long_Orange", {260, 84}, {0, -100, -0.2f}, "EXIT", 28, [pp] { pp->ClickExit(); });
  pbg->SetActive(false);
  set.pausePanel = pp;

  // SlidesZ + 5 is -45, behind the slides at -50, so an open slide lies over this button. The
  // speed button below uses the same depth.
  auto* pbtn = Spr(parent, "GamePlay_Pause_btn", "icons/Icon_Pause", {64, 64}, {270, 430, SlideScene::SlidesZ + 5});
  pbtn->AddComponent<engine::BoxCollider>(Vec2{64, 64});
  set.pauseButton = pbtn->AddComponent<WX_GamePlay_Pause_btn>();
  // The button needs the panel it opens, so the pause panel has to be built before it.
  set.pauseButton->mGamePlay_PopUp_GamePause = pp;
  pbtn->SetActive(false);

  auto* start = Obj(parent, "PopUp_GameStart", {0, 0, SlideScene::SlidesZ});
  auto* sp = start->AddComponent<WX_GamePlay_PopUp_GameStart>();
  auto* sbg = Spr(start, "Img_Background", "slides/Panel_Slide", {480, 300}, {}, 56);
  sp->Img_Background = sbg;
  auto* i1 = Spr(sbg, "Img_clearCondition01", "slides/Ui_levelball03", {64, 64}, {-150, 40, -0.1f});
  // The component keeps the Sprite itself here and not the object. Both conditions start with the
  // same picture.
  sp->Img_clearCondition01 = i1->GetComponent<engine::Sprite>();
  auto* i2 = Spr(sbg, "Img_clearCondition02", "slides/Ui_levelball03", {64, 64}, {-150, -50, -0.1f});
  sp->Img_clearCondition02 = i2->GetComponent<engine::Sprite>();
  sp->Label_ConditionInfo_1 = Lbl(sbg, "Label_ConditionInfo_1", "", 24, {40, 40, -0.1f}, kInk, std::nullopt);
  sp->Label_ConditionInfo_2 = Lbl(sbg, "Label_ConditionInfo_2", "", 24, {40, -50, -0.1f}, kInk, std::nullopt);
  sbg->SetActive(false);
  set.startPanel = sp;

  auto* clear = Obj(parent, "PopUp_LevelClear", {0, 0, SlideScene::SlidesZ});
  auto* cp = clear->AddComponent<WX_GamePlay_PopUp_LevelClear>();
  auto* csw = Spr(clear, "Switch", "slides/Panel_Slide", {520, 460}, {}, 56);
  cp->Switch = csw;
  // The same pointer tables as in BuildLevelComplete; here the stars stand in a level row at x =
  // -90, 0 and 90, with the full ones in front.
  engine::ObjectRef* empty[3] = {&cp->Img_star01_empty, &cp->Img_star02_empty, &cp->Img_star03_empty};
  engine::ObjectRef* full[3] = {&cp->Img_star01_full, &cp->Img_star02_full, &cp->Img_star03_full};
  for (int k = 0; k < 3; ++k) {
    const std::string n = "0" + std::to_string(k + 1);
    *empty[k] = Spr(csw, "Img_star" + n + "_empty", "hud/Star_Empty", {64, 62}, {-90.0f + 90 * k, 120, -0.1f});
    *full[k] = Spr(csw, "Img_star" + n + "_full", "hud/Star_Full", {64, 62}, {-90.0f + 90 * k, 120, -0.2f});
  }
  cp->Label_StageNum = Lbl(csw, "Label_StageNum", "", 36, {0, 190, -0.1f}, kGold, kDeep);
  cp->Label_Score = Lbl(csw, "Label_Score", "", 36, {0, 40, -0.1f}, kInk, std::nullopt);
  cp->Label_BestScore = Lbl(csw, "Label_BestScore", "", 24, {0, -20, -0.1f}, kInk, std::nullopt);
  cp->Label_Reward = Lbl(csw, "Label_Reward", "", 26, {0, -80, -0.1f}, kInk, std::nullopt);
  Btn(csw, "BT_WorldMap", "ui/Button_Long", {240, 84}, {0, -170, -0.2f}, "MAP", 28, [cp] { cp->MoveWorldMap(); });
  cp->mWorldMap_Panel_TopFriendRankBoard = Obj(csw, WorldMap_Panel_TopFriendRankBoard::ObjectName, {0, 290, -0.1f})
                                               ->AddComponent<WorldMap_Panel_TopFriendRankBoard>();
  csw->SetActive(false);
  set.levelClearPanel = cp;

  auto* speed = Spr(parent, "PopUp_SpeedChange", "ui/Button_Round", {96, 96}, {-260, 420, SlideScene::SlidesZ + 5});
  speed->AddComponent<engine::BoxCollider>(Vec2{96, 96});
  set.speedButton = speed->AddComponent<WX_GamePlay_PopUp_SpeedChange>();
  set.speedButton->mLabel = Lbl(speed, "Label", "Speed x 1", 16, {0, 4, -0.1f});
  speed->SetActive(false);
}

}  // namespace

// The returned set holds bare pointers and owns nothing, so they are valid only while the objects
// under parent exist. The builders fill every field of the set between them; leaving one out
// leaves its pointers null for the stage controller.
SlideSet SlideScene::Build(GameObject* parent, SlideSceneOptions options) {
  SlideSet set;
  auto* root = Obj(parent, "Slides");
  BuildGoals(root, set);
  // Needed by the bomb slide too: its +5 MOVES purchase is answered by Slide_NoMoreMoves, and the
  // bomb slide closes only when that slide's answer count has changed.
  BuildNoMoreMoves(root, set);
  BuildBombExplode(root, set);
  BuildGameFailed(root, set);
  BuildLevelComplete(root, set);
  BuildBuyExtraMoves(root, set);
  BuildOldPanels(root, set);
  // Built at SettingsZ, -60, which puts the settings in front of the slides at -50.
  BuildSettings(root, set, options.withBackKey);
  return set;
}

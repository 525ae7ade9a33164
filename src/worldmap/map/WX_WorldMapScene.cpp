// The map scene as objects: the strip panel on its drag surface, the chapter
// templates with their ten nodes, the marker, the head-up bar, the bottom
// bar and the popups, each wired to its component.
#include <functional>
#include <memory>
#include <optional>

#include "app/scenes/Lock_Position.h"
#include "app/scenes/WX_BackBTManager.h"
#include "economy/lives/LivesShop.h"
#include "economy/EconomyScene.h"
#include "economy/rewards/LoginRewardManager.h"
#include "economy/popups/PopupKit.h"
#include "economy/rewards/DailyBonus.h"
#include "economy/rewards/LuckyJubbet.h"
#include "economy/rewards/MagicSpin.h"
#include "economy/rewards/RewardScene.h"
#include "economy/shops/SpecialSale.h"
#include "economy/popups/SettingsPopups.h"
#include "economy/shops/WalletShops.h"
#include "platform/toolkit/AnimClip.h"
#include "platform/core/draw/ClipRect.h"
#include "worldmap/map/WX_MapButtons.h"
#include "worldmap/map/WX_MapButtonsScene.h"
#include "social/SocialScene.h"
#include "social/WX_FriendPicker.h"
#include "social/WX_Popup_MessageCenter.h"
#include "app/ui/WX_SoundManager.h"
#include "app/WX_Utils.h"
#include "protocol/PurchaseRequests.h"
#include "economy/popups/PopupBase.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/Templates.h"
#include "platform/toolkit/Clickable.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"
#include "stage/WX_GameStartManager.h"
#include "worldmap/map/WX_ChapterMover.h"
#include "worldmap/map/WX_MapLessonSteps.h"
#include "economy/lives/LivesShop.h"
#include "economy/popups/SettingsPopups.h"
#include "economy/shops/WalletShops.h"
#include "worldmap/gates/KeyboxManager.h"
#include "worldmap/gates/WX_GatePopups.h"
#include "worldmap/friends/WX_FriendScene.h"
#include "worldmap/gates/WX_GateScene.h"
#include "worldmap/map/WX_MapBoostPanel.h"
#include "worldmap/map/WX_MapHud.h"
#include "worldmap/map/WX_MapNotices.h"
#include "worldmap/map/WX_Popup_RankAndStage.h"
#include "worldmap/map/WX_Stage_X.h"
#include "worldmap/map/WX_ToolTipManager.h"
#include "services/RatingManager.h"
#include "worldmap/map/WX_WorldMap.h"
#include "worldmap/map/WorldMapLoader.h"
#include "worldmap/map/WorldMapNavigator.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

using PopupKit::Frame;
using PopupKit::kDeep;
using PopupKit::kInk;
using PopupKit::kWhite;
using PopupKit::Lbl;
using PopupKit::MakePanel;
using PopupKit::Obj;
using PopupKit::Spr;

// A button; those without a pressed sprite shrink a little while pressed.
GameObject* Btn(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size, Vec3 pos,
                const std::string& label, int fontSize, std::function<void()> fn, bool pressedSprite = true) {
  auto* go = PopupKit::Btn(parent, name, sprite, size, pos, label, fontSize, std::move(fn));
  if (!pressedSprite) {
    // The name is cleared as well as the scale set, so that a press changes the size and not the
    // picture; 0.94 makes a 64 wide button about 60 wide.
    auto* c = go->GetComponent<engine::Clickable>();
    c->SetPressedSprite("");
    c->SetPressedScale(0.94f);
  }
  return go;
}

// The panel with its ribbon; the ribbon's title label.
engine::TextMesh* Panel(GameObject* main, Vec2 size, float titleY, const std::string& title = "") {
  // The label is returned so that a popup can write its title later. It is null when the ribbon
  // has no "Title" child, and callers that pass a fixed title ignore it.
  auto* ribbon = PopupKit::Panel(main, size, title, titleY);
  auto* label = ribbon->FindChild("Title");
  return label ? label->GetComponent<engine::TextMesh>() : nullptr;
}

// Node positions inside a chapter: a winding road from the bottom up, clear
// of the six places a chapter's key boxes stand at and of the gate's lock.
constexpr Vec2 kNodes[10] = {{-120, -255}, {-10, -240}, {140, -200}, {215, -110}, {180, 30},
                             {-100, 40},   {-215, 110}, {-180, 230}, {-60, 250},  {60, 250}};

GameObject* MakeNode(GameObject* chapter, int i) {
  // i counts from 0 and the names from 1, so the nodes are "Stage_1" to "Stage_10". A smaller z
  // stands in front: -1 puts the node before the background at 0 and the road at -0.5.
  auto* node = Obj(chapter, "Stage_" + std::to_string(i + 1), {kNodes[i].x, kNodes[i].y, -1});
  auto* stage = node->AddComponent<WX_Stage_X>();
  // The touch field is 84 wide against the ball's 76, so a tap up to 4 beside the ball still
  // counts.
  node->AddComponent<engine::BoxCollider>(Vec2{84, 84});
  auto* c = node->AddComponent<engine::Clickable>();
  c->SetPressedScale(0.92f);
  c->AddListener([stage] { stage->ClickStage(); });
  auto* img = Obj(node, "Img");
  auto* ball = Obj(img, "ball");
  Spr(ball, "LevelBall", "worldmap/levelball_grey", {76, 76});
  Lbl(ball, "Label_levelNo", "", 26, {0, 1, -0.2f}, kWhite, kDeep);
  // Three ready-made groups, "1Star" to "3Star", each with its full number of stars and all off,
  // so a rating is shown by switching on one group and not by moving single stars.
  for (int k = 1; k <= 3; ++k) {
    auto* stars = Obj(img, std::to_string(k) + "Star", {0, -60, -6});
    for (int j = 0; j < k; ++j) {
      // Centres the group under the ball with 30 between stars: one star stands at 0, two at -15
      // and 15, three at -30, 0 and 30. The middle one of three hangs 6 lower to form an arc.
      const float x = (j - (k - 1) / 2.0f) * 30;
      const float y = k == 3 && j == 1 ? -6 : 0;
      // The stars are 34 wide at a distance of 30 and so overlap by 4; the small step in z gives
      // them a fixed order, each in front of the one to its left.
      Spr(stars, "Star", "hud/Star_Full", {34, 33}, {x, y, -0.01f * j});
    }
    stars->SetActive(false);
  }
  return node;
}

GameObject* MakeChapter(GameObject* parent, bool odd) {
  auto* chapter = Obj(parent, "Chapter");
  // Both kinds are built alike and differ in this component, which the two templates choose
  // through odd.
  if (odd) chapter->AddComponent<ChapterOdd>();
  else chapter->AddComponent<ChapterEven>();
  chapter->SetTag("Chapter");
  Spr(chapter, "BackGround", "Lobby/w_Stage001", {640, 610}, {0, 0, 0});
  // Dots along the road between the nodes.
  auto* road = Obj(chapter, "Road", {0, 0, -0.5f});
  for (int i = 0; i + 1 < 10; ++i)
    for (int d = 1; d <= 2; ++d) {
      // Two dots split each of the nine stretches in thirds, 18 dots in all. From node 1 at (-120,
      // -255) to node 2 at (-10, -240) they fall at about (-83, -250) and (-47, -245).
      const float t = d / 3.0f;
      const Vec2 a = kNodes[i], b = kNodes[i + 1];
      Spr(road, "Dot", "worldmap/Path_Dot", {16, 16}, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0});
    }
  auto* stages = Obj(chapter, "Stages");
  stages->SetTag("Stages");
  // The nodes hang from the chapter itself, so the places in kNodes count from the chapter's
  // centre.
  for (int i = 0; i < 10; ++i) MakeNode(chapter, i);
  // The key boxes must exist before the loop below, which finds them by name. A chapter with fewer
  // than three of them is fine, since a missing name is skipped.
  WX_GateScene::AddKeyBoxes(chapter);
  // A key box that still needs stars says how many, over itself.
  for (int i = 1; i <= 3; ++i)
    if (auto* box = chapter->FindChild("Keybox_" + std::to_string(i)))
      if (auto* c = box->GetComponent<engine::Clickable>())
        c->AddListener([box] {
          // The manager is looked up at each tap, not when the chapter is made, because chapters
          // come from a template that knows nothing of the scene around them. Without a manager
          // the tap shows no tooltip.
          if (auto* tips = WX_ToolTipManager::Find()) tips->Click_KeyBox(box);
        });
  return chapter;
}

// The three tooltip panels, off until tapped for.
void BuildTooltips(GameObject* root, WX_WorldMap* map) {
  // The object must carry this exact name, as WX_ToolTipManager::Find searches for it.
  auto* go = Obj(root, WX_ToolTipManager::ObjectName, {0, 0, 0});
  auto* tips = go->AddComponent<WX_ToolTipManager>();
  // Makes one panel, switched off, and returns it. Its text label goes out through the reference,
  // so panel and label are set on the manager in one call.
  auto panel = [go](const std::string& name, Vec2 size, Vec3 pos, int font, engine::ComponentRef<engine::TextMesh>& label) {
    auto* p = Spr(go, name, "worldmap/Tooltip", size, pos, 22);
    label = Lbl(p, "Label", "", font, {0, 3, -0.1f}, kInk, std::nullopt);
    p->SetActive(false);
    return p;
  };
  tips->Description_LockedKeyBox = panel("Description_LockedKeyBox", {300, 110}, {0, 0, -30}, 20, tips->Label_Description);
  // This panel keeps the place given here, since Click_StageLocked does not move it. The other two
  // get a new position from the tapped item, so their x and y here are just a start.
  tips->Description_LockedStage = panel("Description_LockedStage", {330, 96}, {0, 120, -45}, 22, tips->Label_Description_B);
  tips->Description_Item = panel("Description_Item", {220, 60}, {0, 0, -20}, 22, tips->Label_Description_C);
  map->mWX_ToolTipManager = tips;
}

void BuildStagePopup(GameObject* root, WX_WorldMap* map, GameObject* uiBottom) {
  Frame f;
  // MakePanel fills f, and the views below are built on f.main. The three views share one panel,
  // and the popup keeps a reference to each so that it can show one at a time.
  auto* p = MakePanel<WX_Popup_RankAndStage>(root, WX_Popup_RankAndStage::ObjectName, -50, f);
  p->UI_Bottom = uiBottom;
  // No title is passed: the popup keeps the label and writes the stage into it.
  p->Label_StageNum = Panel(f.main, {580, 800}, 372);
  Btn(f.main, "BT_Close", "ui/Button_Close", {64, 64}, {262, 360, -0.3f}, "", 0, [p] { p->ReturnWorldMap(); });

  // The start view.
  auto* normal = Obj(f.main, "Normal_Panel");
  p->Normal_Panel = normal;
  for (int i = 0; i < 3; ++i) {
    // The stars stand at x -110, 0 and 110 with the middle one 20 higher. The full star lies 0.1
    // in front of the empty one at the same place, so switching the full one is enough to change
    // the picture.
    const Vec3 at{(i - 1) * 110.0f, i == 1 ? 270.0f : 250.0f, 0};
    Spr(normal, "Img_star0" + std::to_string(i + 1) + "_empty", "slides/Star_Big_Empty", {96, 92}, at);
    p->Img_star_full[i] =
        Spr(normal, "Img_star0" + std::to_string(i + 1) + "_full", "slides/Star_Big_Full", {96, 92}, {at.x, at.y, -0.1f});
  }
  auto* goals = Obj(normal, "Goals", {0, 380, 0});
  Spr(normal, "Goals_Box", "slides/Panel_Rows", {500, 96}, {0, 134, 0.3f}, 30);
  // Goals stands at 380, so this row comes out at 380 - 245.8527, about 134, the height of the
  // goals box behind it. Move one and the other has to follow.
  auto* cond = Obj(goals, "Condition_1", {0, -245.8527f, 0});
  p->Condition_1 = cond;
  // Inside the goals box whether the row stands at 0 (with a mission) or
  // moved right (score only): the score line starts after its icon.
  Spr(cond, "Img_score", "hud/Goal_Score", {40, 40}, {-212, 0, 0});
  p->Label_ConditionInfo_1_2 = Lbl(cond, "Label_ConditionInfo_1_2", "", 21, {-186, 0, 0}, kInk, std::nullopt);
  // Anchored at its left edge, the score text grows to the right and a long number cannot run back
  // over the icon, which ends at -212 + 20 = -192, 6 before the text.
  p->Label_ConditionInfo_1_2->SetAlign(engine::TextAlign::Left);
  p->Label_ConditionInfo_1_2->SetAnchor(engine::Anchor::MiddleLeft);
  // The candy, chocolate and ice cream icons share one place, so no more than one may be on at a
  // time; the number to their right at 190 serves whichever it is.
  p->Img_clearCondition_candy_2 = Spr(cond, "Img_clearCondition_candy_2", "hud/Goal_Candy", {52, 44}, {128, 0, 0});
  p->Img_clearCondition_choco_2 =
      Spr(cond, "Img_clearCondition_choco_2", "hud/Goal_Chocolate", {52, 44}, {128, 0, 0});
  p->Img_clearCondition_ice_2 = Spr(cond, "Img_clearCondition_ice_2", "hud/Goal_Icecream", {52, 44}, {128, 0, 0});
  p->Label_ConditionInfo_2_1 = Lbl(cond, "Label_ConditionInfo_2_1", "", 24, {190, 0, 0}, kInk, std::nullopt);
  // The pre-stage boost panel comes in once the economy is built.
  Btn(normal, "BT_Play", "ui/Button_Long", {280, 96}, {0, -318, -0.3f}, "PLAY", 38, [p] { p->PlayGame(); });

  // The success view.
  auto* success = Obj(f.main, "Success_Panel");
  p->Success_Panel = success;
  for (int i = 0; i < 3; ++i) {
    const Vec3 at{(i - 1) * 110.0f, i == 1 ? 270.0f : 250.0f, 0};
    Spr(success, "GameClear_Img_star0" + std::to_string(i + 1) + "_empty", "slides/Star_Big_Empty", {96, 92}, at);
    // Unlike in the start view, the full stars begin switched off here, so the view opens with
    // empty stars until the popup turns them on.
    p->GameClear_Img_star_full[i] = Spr(success, "GameClear_Img_star0" + std::to_string(i + 1) + "_full",
                                        "slides/Star_Big_Full", {96, 92}, {at.x, at.y, -0.1f});
    p->GameClear_Img_star_full[i]->SetActive(false);
  }
  auto* plate = Spr(success, "Score_Plate", "slides/Score_Plate", {380, 100}, {0, 110, 0});
  Lbl(plate, "Label_Caption", "SCORE", 20, {0, 62, -0.1f}, kInk, std::nullopt);
  p->GameClear_ScoreText = Lbl(plate, "GameClear_ScoreText", "", 42, {0, 2, -0.1f}, {255, 210, 63, 255}, kDeep);
  Spr(success, "Img_coin", "hud/Coin", {48, 48}, {-60, -10, 0});
  p->GameClear_RewardCoinText = Lbl(success, "GameClear_RewardCoinText", "", 34, {30, -10, 0}, kInk, std::nullopt);
  // The checkbox is a button with the check mark as a separate sprite on it. The mark starts off,
  // so sharing is not ticked when the popup is built.
  auto* share = Btn(success, "BT_Share", "ui/Checkbox", {44, 44}, {-120, -62, 0}, "", 0,
                    [p] { p->Click_CheckBox_LevelComplete_ShareCoin(); }, false);
  p->GameClear_check_1 = Spr(share, "GameClear_check_1", "ui/Icon_Check", {44, 44}, {0, 0, -0.1f});
  p->GameClear_check_1->SetActive(false);
  Lbl(success, "Label_Share", "share", 24, {-50, -62, 0}, kInk, std::nullopt);
  // The button is made without a text and gets its own label below, because the popup keeps that
  // label to change the wording.
  auto* cont = Btn(success, "BT_Continue", "ui/Button_Long", {280, 96}, {0, -318, -0.3f}, "", 0,
                   [p] { p->Click_Continue_LevelComplete(); });
  p->ContinueText = Lbl(cont, "ContinueText", "CONTINUE", 32, {0, 5, -0.1f}, kWhite, Color{30, 30, 60, 255});

  // The fail view.
  auto* fail = Obj(f.main, "Fail_Panel");
  p->Fail_Panel = fail;
  p->Fail_Label_Failed = Lbl(fail, "Fail_Label_Failed", "", 44, {0, 240, 0}, kInk, std::nullopt);
  // Both goal boxes have their plate 66 to the right of their origin, so the plates are centred at
  // -190 + 66 = -124 and 58 + 66 = 124, evenly about the middle.
  auto* box1 = Obj(fail, "Fail_checkBox_1", {-190, 110, 0});
  p->Fail_checkBox_1 = box1;
  Spr(box1, "Box", "slides/Panel_Rows", {200, 110}, {66, 0, 0.3f}, 30);
  Spr(box1, "Img_score", "hud/Goal_Score", {52, 52}, {36, 0, 0});
  // Check and cross share one place, so exactly one of them should be on for a goal. The second
  // box below follows the same rule.
  p->Fail_check_1 = Spr(box1, "Fail_check_1", "ui/Icon_Check", {44, 44}, {110, 0, 0});
  p->Fail_x_1 = Spr(box1, "Fail_x_1", "ui/Icon_X", {44, 44}, {110, 0, 0});
  auto* box2 = Obj(fail, "Fail_checkBox_2", {58, 110, 0});
  p->Fail_checkBox_2 = box2;
  Spr(box2, "Box", "slides/Panel_Rows", {200, 110}, {66, 0, 0.3f}, 30);
  p->Fail_Img_clearCondition_candy_2 = Spr(box2, "Fail_Img_clearCondition_candy_2", "hud/Goal_Candy", {52, 44}, {14, 0, 0});
  p->Fail_Img_clearCondition_choco_2 =
      Spr(box2, "Fail_Img_clearCondition_choco_2", "hud/Goal_Chocolate", {52, 44}, {14, 0, 0});
  p->Fail_Img_clearCondition_ice_2 = Spr(box2, "Fail_Img_clearCondition_ice_2", "hud/Goal_Icecream", {52, 44}, {14, 0, 0});
  p->Fail_Label_ConditionInfo_2 = Lbl(box2, "Fail_Label_ConditionInfo_2", "", 24, {70, 0, 0}, kInk, std::nullopt);
  p->Fail_check_2 = Spr(box2, "Fail_check_2", "ui/Icon_Check", {44, 44}, {130, 0, 0});
  p->Fail_x_2 = Spr(box2, "Fail_x_2", "ui/Icon_X", {44, 44}, {130, 0, 0});
  Btn(fail, "BT_TryAgain", "ui/Button_Long_Blue", {280, 96}, {0, -318, -0.3f}, "TRY AGAIN", 32,
      [p] { p->Click_Continue_LevelFailed(); });

  // The stage's ranking, under every view.
  WX_FriendScene::BuildStageRanking(f.main, -172, p, map);

  // Copied from the map, so BuildScene has to set the start manager before it builds this popup.
  p->mGameStartManager = map->mWX_GameStartManager;
  map->mWX_Popup_RankAndStage = p;
}

// A popup component on its frame, with a titled panel.
template <class T>
T* Notice(GameObject* root, const std::string& name, float z, Vec2 size, const std::string& title, Frame& f) {
  auto* p = MakePanel<T>(root, name, z, f);
  // The title sits 30 below the panel's upper edge: a panel 440 high has that edge at 220 and its
  // title at 190.
  Panel(f.main, size, size.y / 2 - 30, title);
  return p;
}

void BuildNotices(GameObject* root, WX_WorldMap* map) {
  {
    Frame f{};
    auto* p = Notice<WX_Popup_ComingSoon>(root, "Popup_ComingSoon", -52, {560, 440}, "COMING SOON", f);
    Lbl(f.main, "Label_Info", "You reached the end of the map!\nNew stages are on their way.", 26, {0, 40, 0}, kInk,
        std::nullopt);
    Btn(f.main, "BT_OK", "ui/Button_Long", {240, 88}, {0, -110, -0.3f}, "OK", 32, [p] { p->ClosePopup(); });
    map->mWX_Popup_ComingSoon = p;
  }
  {
    Frame f{};
    auto* p = Notice<Popup_NewBoostUnlock>(root, "Popup_NewBoostUnlock", -54, {560, 520}, "NEW BOOST!", f);
    // The popup keeps the sprite component and not the object, so that it can change the picture
    // for the boost at hand. The picture named here is a start value.
    p->Img_item = Spr(f.main, "Img_item", "worldmap/boost_magicjubbet", {120, 120}, {0, 115, 0})
                      ->GetComponent<engine::Sprite>();
    p->Label_ItemDesciption = Lbl(f.main, "Label_ItemDesciption", "", 24, {0, 10, 0}, kInk, std::nullopt);
    p->Label_Gift = Lbl(f.main, "Label_Gift", "", 28, {0, -52, 0}, kInk, std::nullopt);
    auto* check = Btn(f.main, "BT_Check", "ui/Checkbox", {44, 44}, {-100, -105, 0}, "", 0, [p] { p->Click_Check(); },
                      false);
    p->Check_1 = Spr(check, "Check_1", "ui/Icon_Check", {44, 44}, {0, 0, -0.1f});
    p->Check_1->SetActive(false);
    Lbl(f.main, "Label_Share", "share", 24, {-30, -105, 0}, kInk, std::nullopt);
    auto* ok = Btn(f.main, "BT_Continue", "ui/Button_Long", {240, 88}, {0, -180, -0.3f}, "", 0,
                   [p] { p->Click_Continue(); });
    // A label of its own again, kept by the popup so that the wording can change.
    p->btn_OKText = Lbl(ok, "btn_OKText", "CONTINUE", 30, {0, 5, -0.1f}, kWhite, Color{30, 30, 60, 255});
    Btn(f.main, "BT_Close", "ui/Button_Close", {64, 64}, {250, 230, -0.3f}, "", 0, [p] { p->Click_Close(); });
    map->mPopup_NewBoostUnlock = p;
  }
}


// Two pops, then a rest: the badge calls for a look without the map being
// drawn again every frame while it stands still.
engine::ClipPtr Pulse() {
  auto c = std::make_shared<engine::AnimClip>();
  // The badge swells to 1.2 at 0.2 s and to 1.12 at 0.55 s and is back at 1 by 0.7 s. The last key
  // repeats the size at 2 s, which gives each round 1.3 s of rest; without it the pops would
  // follow each other with no pause.
  c->ScaleKey("", 0, {1, 1, 1});
  c->ScaleKey("", 0.2f, {1.2f, 1.2f, 1}, engine::Ease::QuadOut);
  c->ScaleKey("", 0.4f, {1, 1, 1}, engine::Ease::QuadIn);
  c->ScaleKey("", 0.55f, {1.12f, 1.12f, 1}, engine::Ease::QuadOut);
  c->ScaleKey("", 0.7f, {1, 1, 1}, engine::Ease::QuadIn);
  c->ScaleKey("", 2.0f, {1, 1, 1});
  return c;
}

// Under the head-up bar: the message center with its badge and the special
// shop, both social-play buttons (they switch themselves off for a guest).
void BuildSocialButtons(GameObject* root) {
  auto* row = Obj(root, "UI_Social", {0, 362, -10});
  // The button does nothing yet: its message center is built later, and BuildScene then adds the
  // listener that opens it.
  auto* message = Btn(row, "BT_messageCenter", "worldmap/btn_grey", {64, 64}, {-240, 0, 0}, "", 0, [] {}, false);
  Spr(message, "Icon", "icons/Icon_Mail", {36, 36}, {0, 0, -0.1f});
  auto* bt = message->AddComponent<BT_message>();
  bt->mSprite = message->GetComponent<engine::Sprite>();
  bt->mBoxCollider = message->GetComponent<engine::BoxCollider>();
  auto* badge = Spr(message, "Badge", "ui/Badge", {30, 30}, {24, 24, -0.2f});
  auto* count = message->AddComponent<WX_BT_Message_Count>();
  count->mBT_message = bt;
  // The rating request adds its message to the list this badge counts.
  Obj(root, RatingManager::ObjectName)->AddComponent<RatingManager>()->mWX_BT_Message_Count = count;
  count->mLabel = Lbl(badge, "Label_Count", "0", 16, {0, 0, -0.1f});
  auto* anim = badge->AddComponent<engine::Animator>();
  // Both states use the same clip. At speed 0 the idle state stays on its first key, at normal
  // size, so the badge needs no second clip for standing still.
  anim->AddState("Idle", Pulse(), false).speed = 0;
  anim->AddState("PangPang", Pulse(), true);
  count->Bt_Messgae_Animator = anim;
  message->AddComponent<BT_messageCenter>();
  // The special shop's "+" joins the row with its shop (WX_MapButtonsScene).
}

// The special sale: its button on the left under the head-up bar (it shows
// itself while the offer is open and the player has reached its level) and
// its popup with the bundle, the time left and the buy button.
void BuildSpecialSale(GameObject* root, WX_WorldMap* map) {
  Frame f{};
  auto* p = Notice<PopupSepcialSummerSale>(root, "Popup_SpecialSale", -56, {560, 640}, "SPECIAL SALE", f);
  // The sale gets the same touch lock that the rewards and the social popups are built with, so
  // all of them hold the strip through one object.
  p->SetMapTouch(&WX_ChapterTouchLock::Instance());
  p->UICoin = EconomyScene::CoinLabel(f.main, {0, 200, 0});
  auto* bundle = Obj(f.main, "Bundle", {0, 80, 0});
  Spr(bundle, "Coin", "hud/Coin", {64, 64}, {-150, 0, 0});
  // The amounts come from the constants of the purchase request, so the popup shows the numbers
  // the request is defined with and they need changing in one place.
  Lbl(bundle, "Label_Coins", WX_Utils::AddComma(std::to_string(ProtocolBuySummerPack::coinIncrease)), 32,
      {-50, 0, 0}, kInk, std::nullopt);
  const char* items[] = {"icons/Item_Hammer", "icons/Item_Wand", "icons/Item_Swap"};
  for (int i = 0; i < 3; ++i) {
    // The three slots stand at x -120, -10 and 100, one for each entry of items; a change in the
    // number of items means changing the loop too.
    auto* slot = Obj(bundle, "Item_" + std::to_string(i + 1), {-120.0f + 110 * i, -90, 0});
    Spr(slot, "Icon", items[i], {64, 64}, {0, 0, 0});
    Lbl(slot, "Label_Count", "x" + std::to_string(ProtocolBuySummerPack::itemIncrease), 26, {40, -24, -0.1f});
  }
  Lbl(f.main, "Label_TimeLeft", "ENDS IN", 22, {0, -80, 0}, kInk, std::nullopt);
  p->TextReaminEventTime = Lbl(f.main, "TextReaminEventTime", "", 30, {0, -118, 0}, kInk, std::nullopt);
  Btn(f.main, "BT_Buy", "ui/Button_Long_Orange", {260, 92}, {0, -220, -0.3f}, "BUY", 34, [p] { p->ClickButtonBuy(); });
  Btn(f.main, "BT_Close", "ui/Button_Close", {64, 64}, {250, 290, -0.3f}, "", 0, [p] { p->ClosePopup(); });

  // The listener is empty because the component that handles the tap sits on the button itself and
  // can be added once the button exists.
  auto* go = Btn(root, "BT_SpecialSale", "worldmap/btn_sale", {72, 72}, {-268, 266, -10}, "", 0, [] {}, false);
  auto* button = go->AddComponent<ButtonSpecialSale>();
  button->PopupEventBaseScript = p;
  go->GetComponent<engine::Clickable>()->AddListener([button] { button->ClickButton(); });
  // Popup and button know each other: the button opens the popup, and the popup has its button at
  // hand.
  p->ButtonSepcialSaleScript = button;
  map->mPopupSepcialSummerSale = p;
}

// The rewards: the calendar, the wheel and the lucky draw, the event popups,
// and their buttons: the wheel's two and the calendar's (social play only,
// the map's start switches them; the friends' strip has the bottom) and the
// seasonal icon of the event.
void BuildRewards(GameObject* root, WX_WorldMap* map, const EconomySet& economy, WX_MessageBadge* badge) {
  // Built first, since the buttons below capture parts of this set in their listeners.
  const RewardSet rewards = RewardScene::Build(root, WX_ChapterTouchLock::Instance(), economy);
  // The badge may be null when the message button is not in the scene.
  rewards.calendar->mWX_BT_Message_Count = badge;
  map->mPopup_DailyBonus = rewards.calendar;
  map->mPopup_MagicSpin = rewards.wheel;
  map->mPopup_LuckyJubbet_A = rewards.luckyDraw;
  map->PopupAttractMobileEventScript = rewards.mobileEvent;
  map->mThanksGivingEventManager = rewards.events;
  // Both wheel buttons open the same wheel and start switched off; Managed_Start turns them on for
  // a player who is no guest.
  auto wheelButton = [&](GameObject* parent, const std::string& name, Vec3 pos, Vec2 size) {
    auto* b = Btn(parent, name, "rewards/btn_wheel", size, pos, "", 0, [w = rewards.wheel] {
      WX_SoundManager::PlaySound_ButtonClick();
      // A tap opens the wheel with ShowPopup_Force, which takes no callback, while the entry queue
      // uses ShowPopup and passes the callback that carries it on.
      w->ShowPopup_Force();
    }, false);
    b->SetActive(false);
    return b;
  };
  // The row comes from BuildSocialButtons, which therefore has to run earlier: the buttons below
  // are hung on it without a check.
  GameObject* row = root->FindChild("UI_Social");
  // Above stage 7's node and left of stage 8's, below the sale's button.
  map->BT_MagicSpin = wheelButton(root, "BT_MagicSpin", {-268, 190, -10}, {72, 72});
  map->BT_MagicSpin1 = wheelButton(row, "BT_MagicSpin1", {-160, 0, 0}, {64, 64});
  auto* daily = Btn(row, "BT_DailyBonus", "rewards/btn_calendar", {64, 64}, {160, 0, 0}, "", 0,
                    [c = rewards.calendar] {
                      WX_SoundManager::PlaySound_ButtonClick();
                      c->ShowPopup_Force();
                    }, false);
  // NavigatorLoaded switches it on for a player who is no guest.
  daily->SetActive(false);
  map->BT_DailyBonus = daily;
  // WX_WorldMap::BroadcastMessage_ChangeOrientation writes the same position again, so a new place
  // has to be entered there as well.
  auto* icon = Btn(root, "BT_Halloween", "rewards/btn_event", {80, 80}, {62.49677f, -300, -40}, "", 0,
                   [p = rewards.thanksGiving] {
                     WX_SoundManager::PlaySound_ButtonClick();
                     p->ShowPopup();
                   }, false);
  icon->SetActive(false);
  map->BT_Halloween = icon;
  // The icon starts off and is handed to the event manager, which Managed_Start_B starts later.
  // The map keeps it too, for the layout.
  rewards.events->BT_Halloween = icon;
}

// The navigator: a panel at the right edge with a tab that slides it in.
void BuildNavigator(GameObject* root, WX_WorldMap* map, WX_ChapterMover* mover, GameObject* homeButton) {
  // 320 is the right edge of the 640 wide chapter picture and 137.5 half of a 275 wide column, so
  // the panel's middle is at 457.5, outside the picture while the panel is closed.
  constexpr float kX = 320 + 275 / 2.0f;
  auto* navi = Obj(root, "WorldMapNavigator", {0, 0, -30});
  auto* manager = navi->AddComponent<WorldMapNavigatorManager>();
  auto* list = navi->AddComponent<WorldMapNavigatorList>();
  manager->mChapterMover = mover;
  auto* dim = Spr(navi, "SpriteBalckScreen", "title/Loading_Cover", {720, 1040}, {0, 0, 1});
  dim->AddComponent<engine::BoxCollider>(Vec2{720, 1040});
  auto* dimSprite = dim->GetComponent<engine::Sprite>();
  // Alpha 0 keeps the cover invisible at first; the manager holds the sprite so that it can darken
  // the map.
  dimSprite->SetColor({0, 0, 0, 0});
  manager->SpriteBalckScreen = dimSprite;

  // Everything that slides hangs from this object and moves with it, while the dark cover stays
  // outside and keeps its place over the map.
  auto* main = Obj(navi, "TransNaviMain");
  manager->TransNaviMain = main;
  auto* back = Spr(main, "SpriteBackGround", "ui/Popup_Panel", {300, 960}, {kX + 14, 0, 0.5f}, 48);
  back->AddComponent<engine::BoxCollider>(Vec2{300, 960});
  manager->SpriteBackGround = back->GetComponent<engine::Sprite>();
  auto* inner = Spr(main, "SpriteInnerBackGround", "ui/Popup_Inner", {256, 830}, {kX, -40, 0.4f}, 40);
  manager->SpriteInnerBackGround = inner->GetComponent<engine::Sprite>();
  manager->NaviBoxCollider = inner->AddComponent<engine::BoxCollider>(Vec2{256, 830});
  // The list is not clipped: the panel's masks above and below it hide
  // what scrolls out of sight, the header sits on the top one.
  auto mask = [main](const std::string& name, float y, float h, engine::Color c) {
    // At z -2 a mask lies in front of the list at -0.1 and behind the header at -2.5. The plain
    // cover picture takes the colour given, so the mask blends with the panel behind it.
    auto* m = Spr(main, name, "title/Loading_Cover", {272, h}, {kX + 14, y, -2});
    m->GetComponent<engine::Sprite>()->SetColor(c);
    return m;
  };
  // The mask reaches from 423 - 53 = 370 upwards, and the list ends at -40 + 410 = 370 too. If the
  // height of one changes, entries show above the list or are covered inside it.
  mask("UIMaskTop", 423, 106, {255, 247, 251, 255});
  auto* stars = Obj(main, "StarPoint", {kX - 40, 432, -2.5f});
  Spr(stars, "Icon", "hud/Star_Full", {44, 42}, {-58, 0, 0});
  manager->TotalStarPoint = Lbl(stars, "TotalStarPoint", "0/0", 26, {12, 0, 0}, kInk, std::nullopt);
  manager->UIMaskButtom = mask("UIMaskButtom", -820, 704, {255, 228, 241, 255});
  auto* naviHome = Btn(main, "ButtonHome", "ui/Button_Round", {64, 64}, {kX + 88, 432, -2.5f}, "", 0,
                       [manager] { manager->OnClickButtonHome(); });
  Spr(naviHome, "Icon", "icons/Icon_Back", {32, 32}, {0, 3, -0.1f})->SetLocalRotationZ(-90);
  // The tab is centred at 297.5 and 64 wide, so it covers 265.5 to 329.5. Most of it stays in view
  // at the right edge while the panel, which begins at 321.5, is outside.
  auto* tab = Btn(main, "ButtonNavigator", "slides/Panel_Rows", {64, 140}, {kX - 160, 0, 0.6f}, "", 0,
                  [manager] { manager->OnClickButtonNaviOnOff(); }, false);
  // The borders keep the corners in shape when the picture is stretched to the tall tab. Btn takes
  // none, so they are set afterwards.
  tab->GetComponent<engine::Sprite>()->SetBorders({24, 24, 24, 24});
  manager->ButtonArrow = Spr(tab, "Icon", "icons/Icon_Back", {36, 36}, {-8, 0, -0.1f});

  auto* areaObj = Obj(main, "ScrollableArea", {kX, -40, -0.1f});
  auto* area = areaObj->AddComponent<engine::ScrollArea>(Vec2{250, 820});
  areaObj->AddComponent<engine::BoxCollider>(Vec2{250, 820});
  if (auto* clip = areaObj->GetComponent<engine::ClipRect>()) clip->SetEnabled(false);
  list->ScrollableArea = area;
  list->Layout = area->content()->AddComponent<engine::ListLayout>(engine::Axis::Vertical, 0);
  // The list keeps the function below and calls it for its entries later on, so the function holds
  // its own references to the mover and the home button and not the raw pointers.
  engine::ComponentRef<WX_ChapterMover> moverRef = mover;
  engine::ObjectRef home = homeButton;
  // Makes one entry of the list with its parts joined to ChapterNaviButton but without text or
  // state, which are filled in afterwards. The component sits on the outer object and the visible
  // button, Face, is its child.
  list->prefabItem = [moverRef, home](GameObject* parent) {
    auto* item = Obj(parent, "Chapter");
    auto* b = item->AddComponent<ChapterNaviButton>();
    b->mChapterMover = moverRef;
    b->HomeButtonObject = home;
    auto* face = Btn(item, "Face", "slides/Panel_Rows", {236, 138}, {0, 0, 0.3f}, "", 0,
                     [b] { b->MoveWorldMapToChapter(); }, false);
    face->GetComponent<engine::Sprite>()->SetBorders({30, 30, 30, 30});
    b->ButtonCollider = face->GetComponent<engine::BoxCollider>();
    b->SpriteChapterBG = Spr(face, "SpriteChapterBG", "worldmap/m_stage001", {112, 112}, {-56, 0, -0.1f})
                             ->GetComponent<engine::Sprite>();
    Lbl(face, "Label_Chapter", "CHAPTER", 16, {50, 38, -0.1f}, kInk, std::nullopt);
    b->TextChapter = Lbl(face, "TextChapter", "", 38, {50, 6, -0.1f}, kWhite, kDeep);
    auto* star = Obj(face, "StarPoint", {50, -38, -0.1f});
    Spr(star, "Icon", "hud/Star_Full", {28, 27}, {-34, 0, 0});
    b->StarPoint = star;
    b->TextStarPoint = Lbl(star, "TextStarPoint", "", 22, {14, 0, 0}, kInk, std::nullopt);
    // A half-transparent veil over the face of a chapter. The depths set the order: veil at -0.3,
    // lock at -0.4 before it, and friends at -0.5 before both, so the lock and the faces are not
    // dimmed.
    auto* blocker = Spr(face, "Blocker", "title/Loading_Cover", {228, 130}, {0, 0, -0.3f});
    blocker->GetComponent<engine::Sprite>()->SetColor({40, 30, 70, 120});
    b->Blocker = blocker;
    b->ChapterLcok = Spr(face, "ChapterLcok", "icons/Icon_Lock", {64, 64}, {-56, 0, -0.4f});
    // Friends' faces in a row along the bottom of the chapter's picture.
    auto* friends = Obj(face, "FriendsInfoSet", {-100, -46, -0.5f});
    b->FriendsInfoSet = friends;
    b->TextFriendCount = Lbl(friends, "TextFriendCount", "", 18, {122, 0, -0.2f}, kInk, std::nullopt);
    return b;
  };
  map->mNavigatorList = list;
  map->mNavigatorManager = manager;
}

}  // namespace

void WX_WorldMap::RegisterTemplates() {
  engine::Templates::Register("WorldMap/ChapterOdd", [](GameObject* parent) { return MakeChapter(parent, true); });
  engine::Templates::Register("WorldMap/ChapterEven", [](GameObject* parent) { return MakeChapter(parent, false); });
}

void WX_WorldMap::BuildScene(engine::Scene& scene) {
  // The names must be registered before a chapter is made from them. This builds no chapter yet,
  // it just stores the two functions.
  RegisterTemplates();
  GameObject* root = scene.root();
  auto* map = root->AddComponent<WX_WorldMap>();
  auto* back = root->AddComponent<WX_BackBTManager>();

  // Made early because BuildStagePopup copies the reference from the map; built later, it would
  // leave the popup without a way to start a stage.
  auto* start = Obj(root, WX_GameStartManager::ObjectName)->AddComponent<WX_GameStartManager>();
  map->mWX_GameStartManager = start;

  // The strip: the drag surface behind everything, the panel on it.
  auto* drag = Obj(root, "WorldMapDragManager", {0, 0, 40});
  // The surface stands at z 40 and its collider 5 further back, at 45, behind the nodes, which
  // come to 39 on the panel. So a node lies in front of the drag surface when it is tapped.
  drag->AddComponent<engine::BoxCollider>(Vec2{720, 1040}, Vec3{0, 0, 5});
  auto* dragger = drag->AddComponent<WorldMapDragManager>();
  // A finger that shakes by less than 8 still counts as a tap, otherwise a press on a node would
  // easily turn into a drag.
  dragger->SetDragThreshold(8);
  auto* panel = Obj(drag, "Panel_Stage", {0, 0, 0});
  panel->AddComponent<PanelStageAnchor>();
  map->mLock_Position = panel->AddComponent<Lock_Position>();
  map->Panel_Stage = panel;
  auto* loader = Obj(root, "WorldMapLoader")->AddComponent<WorldMapLoader>();
  loader->Panel_Stage = panel;
  map->mWorldMapLoader = loader;
  auto* mover = Obj(root, "WX_ChapterMover")->AddComponent<WX_ChapterMover>();
  // Loader and mover share one panel: the loader fills it and the mover shifts it, so both must be
  // given the same object.
  mover->Panel_Stage_Transform = panel;
  mover->mWorldMapLoader = loader;
  dragger->ChapterMoverScript = mover;
  map->mChapterMover = mover;

  // The marker scrolls with the strip.
  auto* spot = Spr(panel, "UserSpot", "worldmap/UserSpot", {72, 28}, {0, -2000, -0.8f});
  // Spot and arrow start at y -2000, far below the view, so they are not seen before the marker
  // finds their place. Their depth of -0.8 lies between the road at -0.5 and the nodes at -1.
  auto* arrow = Spr(panel, "UserArrow", "worldmap/UserArrow", {48, 56}, {0, -2000, -0.8f});
  WX_FriendScene::AddMyPicture(arrow);
  auto* marker = Obj(root, "WX_StartingPointChecker")->AddComponent<WX_StartingPointChecker>();
  marker->UserSpot = spot;
  marker->UserArrow = arrow;
  map->mWX_StartingPointChecker = marker;
  auto* stageManager = Obj(root, "WX_StageManager")->AddComponent<WX_StageManager>();
  // The stage manager and the map hold the same marker, so the move to the next stage and the
  // start of the map work on one object.
  stageManager->mWX_StartingPointChecker = marker;
  map->mWX_StageManager = stageManager;

  // The bottom bar: home.
  auto* bottom = Obj(root, "UI_Bottom", {0, -410, -10});
  auto* home = Btn(bottom, "BT_Home", "ui/Button_Round", {96, 96}, {240, 0, 0}, "", 0, [] {});
  Spr(home, "Icon", "icons/Icon_Back", {48, 48}, {0, 4, -0.1f})->SetLocalRotationZ(-90);
  // The component needs the finished button to sit on, so the button is made with an empty
  // listener and the real one is added after it. The mover gets the button as well.
  auto* homeButton = home->AddComponent<WX_WorldMap_BT_Home>();
  homeButton->mWX_ChapterMover = mover;
  home->GetComponent<engine::Clickable>()->AddListener([homeButton] { homeButton->Click_Button(); });
  mover->HomeButtonObject = home;
  // Friends along the bottom, or a guest's way to them.
  WX_FriendScene::BuildMapBoard(root, map, home);

  // From here the order matters: the stage popup needs the start manager and the bottom bar, and
  // the social buttons create the row and the badge that later steps look up by name.
  BuildStagePopup(root, map, bottom);
  BuildNotices(root, map);
  BuildSocialButtons(root);
  BuildTooltips(root, map);
  // The navigator takes the mover, to jump to a chapter, and the home button, so both have to
  // exist by now.
  BuildNavigator(root, map, mover, home);
  WX_MapLessonSteps::Register();
  WX_MapLessonSteps::Build(root);

  auto* queue = Obj(root, "WorldMap_StartPoint")->AddComponent<WX_WorldMap_StartPoint>();
  // The queue knows the map through the WX_MapEntryPopups interface, and its requests arrive in
  // WX_WorldMap::Show. This is set while the scene is built, before the queue can start.
  queue->SetPopups(map);
  map->mWX_WorldMap_StartPoint = queue;

  // The back button's manager gets the popup's switch and a way to close it, so it needs no
  // knowledge of the popup itself. Both are read from the popup, which must be built already.
  back->mWX_Popup_RankAndStage.Switch = map->mWX_Popup_RankAndStage->Switch;
  engine::ComponentRef<WX_Popup_RankAndStage> popupRef = map->mWX_Popup_RankAndStage;
  back->mWX_Popup_RankAndStage.close = [popupRef] {
    if (auto* p = popupRef.get()) p->ReturnWorldMap();
  };

  // Lives, wallet and settings: the head-up bar and the economy's popups.
  EconomySet economy = WX_MapHud::Build(root);
  // This waits for three things: the start view of the stage popup, the economy and the tooltips.
  // SetBoosts also passes the panel on to the popup and the start manager, and one not yet joined
  // to the map would be left out.
  map->SetBoosts(std::make_unique<WX_PanelStagePopupBoosts>(map->mWX_Popup_RankAndStage->Normal_Panel.get(), economy,
                                                            map->mWX_ToolTipManager.get()));
  map->mLoginRewardManager = economy.loginReward;
  // The start manager was made before the economy and gets its lives and the shop for them here,
  // once both exist.
  start->mHeartManager = economy.hearts;
  start->mPopUp_Heart = economy.livesShop;
  // The three shops follow one pattern, a switch and a close function. The shop is captured as its
  // own copy of the pointer, because economy is local and gone when the function is called.
  back->Popup_BuyCoins = {economy.coinShop->Switch, [s = economy.coinShop] { s->ClosePopUp(); }};
  back->Popup_BuyLives = {economy.livesShop->Switch, [s = economy.livesShop] { s->ClosePopUp(); }};
  back->Popup_BuyJewels = {economy.jewelShop->Switch, [s = economy.jewelShop] { s->ClosePopUp(); }};
  back->mWX_Popup_Setting_Lobby = economy.mapSettings->gameObject();

  // The chapter gates: key boxes, the lock and their popups.
  // Friends: the pickers, the message center behind its button and badge.
  const SocialSet social = SocialScene::Build(root, WX_ChapterTouchLock::Instance(), economy, {.messageCenter = true});
  map->mWX_Popup_MessageCenter = social.messageCenter;
  map->mWX_Popup_InviteFriends = social.invite;
  map->mWX_Popup_AskKeys = social.askKeys;
  if (auto* message = GameObject::Find("BT_messageCenter")) {
    auto* badge = message->GetComponent<WX_BT_Message_Count>();
    social.messageCenter->mWX_BT_Message_Count = badge;
    engine::ComponentRef<WX_Popup_MessageCenter> center = social.messageCenter;
    // This is the action the message button was made without. A tap opens the center with
    // ShowPopup_Force and no callback, while the entry queue goes through Show.
    message->GetComponent<engine::Clickable>()->AddListener([center] {
      if (auto* c = center.get()) c->ShowPopup_Force();
    });
  }

  // The gates come after the social popups because the unlock popup below is given two of them,
  // asking friends for keys and inviting friends.
  const WX_GateSet gates = WX_GateScene::Build(root, map, economy);
  map->mKeyboxManager = gates.keys;
  map->mWX_LockedManager = gates.lock;
  map->mWX_Popup_UnlockNextStage = gates.unlock;
  gates.unlock->mWX_Popup_AskKeys = social.askKeys;
  gates.unlock->mWX_Popup_InviteFriends = social.invite;
  map->mPopup_NewStageUnlock = gates.newStage;
  map->mWX_Popup_KeyReceived = gates.keyReceived;
  BuildSpecialSale(root, map);
  auto* badge = engine::GameObject::Find("BT_messageCenter");
  // The badge is passed as null when the button or its counter is missing, so the rewards are
  // built either way.
  BuildRewards(root, map, economy, badge ? badge->GetComponent<WX_BT_Message_Count>() : nullptr);
  // Last, because it adds to the row under the head-up bar, which the message, wheel and calendar
  // buttons have joined by now.
  WX_MapButtonsScene::Build(root, root->FindChild("UI_Social"));
}

/*
 * Builds the block map scene and answers the clicks on it. BuildScene creates the objects, hands
 * the components pointers to one another and at the end lets each node paint itself from the stage
 * data. A click on a node opens the stage popup; its play button goes to the start manager, which
 * checks the stage, takes a life and posts the request whose answer moves to the stage scene.
 * Nodes, marker and popups read the shared tree in GamePlayDatas::GAMEINFOs, so it has to be
 * loaded before the nodes are made. Update drops that tree and enters the scene again when the
 * login state no longer fits it.
 */
#include "blockpuzzle/map/BlockMap.h"

#include "app/ui/GamePlay.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/records/RecordValue.h"
#include "app/records/StageRecords.h"
#include "blockpuzzle/records/BlockAnswerRecords.h"
#include "blockpuzzle/map/BlockGemShop.h"
#include "blockpuzzle/flow/BlockItems.h"
#include "blockpuzzle/records/BlockProtocol.h"
#include "blockpuzzle/map/BlockSocial.h"
#include "blockpuzzle/flow/BlockStagePopups.h"
#include "blockpuzzle/board/BlockTouchManager.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/board/NetworkDataChecker.h"
#include "blockpuzzle/records/ZRPreferenceManager.h"
#include "blockpuzzle/ZRSceneManager.h"
#include "blockpuzzle/ZRSoundManager.h"
#include "economy/lives/HeartManager.h"
#include "economy/popups/PopupKit.h"
#include "platform/base/Log.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/toolkit/Clickable.h"
#include "platform/toolkit/Layout.h"
#include "platform/toolkit/ScrollArea.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"
#include "social/BT_Facebook.h"
#include "social/FacebookManager.h"
#include "worldmap/friends/WorldMap_Friend_slot.h"

namespace blockpuzzle {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace K = PopupKit;
using BuyType = WorldMap_Popup_BuyItem::ItemType;

// Accepts null, so callers can pass pictures and buttons that were not wired.
void Show(GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// Null while the data or its GAMEINFO is missing. The pointer leads into the shared tree, so fetch
// it anew for each use and do not keep it past a reset of GAMEINFOs. Stage n sits at index n - 1.
const std::vector<GAME>* Stages() {
  const auto& tree = GamePlayDatas::GAMEINFOs;
  return tree && tree->GAMEINFO ? &tree->GAMEINFO->GAMEs : nullptr;
}

}  // namespace

// ---- start manager

void GameStartManager::GameStart(int stageNum) {
  if (GamePlayDatas::LastPlayChapter == -1) GamePlayDatas::LastPlayChapter = 0;
  // Kept for Protocol_GameStart_Response, which takes the stage number from here and not from the
  // answer.
  currentStageNum = stageNum;
  // Read before the life is spent: a stage that cannot be played costs none.
  std::string why = "it is not in the block game data";
  const GAME* record = GamePlayDatas::GAMEINFOs ? FindStageRecord(*GamePlayDatas::GAMEINFOs, stageNum) : nullptr;
  // With no record the test stops before ReadStageLists, so why still holds its starting text;
  // otherwise ReadStageLists is given why for its own reason.
  if (!record || !ReadStageLists(*record, why)) {
    spdlog::error("block stage {}: refused, {}", stageNum, why);
    if (mNotice) mNotice->Show("Stage " + std::to_string(stageNum), "This stage cannot be played: " + why + ".");
    return;
  }
  // BuildScene normally hands over the header's manager; this covers a start manager that was
  // given none.
  if (!mHeartManager) mHeartManager = BlockHearts(gameObject());
  // The last condition before the request: when no life can be used, nothing is posted and the
  // notice gets the heart manager to report from.
  if (!mHeartManager->UseHeart()) {
    spdlog::info("block stage {}: no life to start it", stageNum);
    if (mNotice) mNotice->ShowNoLives(*mHeartManager);
    return;
  }
  // The answer moves to the stage scene; the line puzzle's scene manager is
  // not asked.
  Protocol_GameStart::Request("GameStartManager", std::to_string(stageNum), "0", "0", "0", "0");
  GamePlayDatas::GameStageNum = stageNum;
}

void GameStartManager::Protocol_GameStart_Response(const std::any& arg) {
  // The pointer form of any_cast gives null for a payload of another type, so such a message is
  // ignored just like an answer that is not "success": the player stays on the map.
  const auto* rec = std::any_cast<ZESTREL_GameStart>(&arg);
  if (!rec || rec->result != "success") return;
  GamePlayDatas::Session_Key = rec->session_key.value_or("");
  // Stored before the scene change, together with the session key, so both are in place when the
  // stage scene is asked for.
  GamePlayDatas::GameStageNum = currentStageNum;
  if (ZRSceneManager* m = ZRSceneManager::Find()) m->MoveToScene("GamePlay");
  else spdlog::error("block game: no ZRSceneManager to enter the stage");
}

// ---- stage nodes

int Stage_X::Number() const {
  const std::string& name = gameObject()->name();
  // The prefix must stand at the very start; the six characters of "Stage_" are then cut off.
  // "Stage_12" gives 12, while a rest that is no number gives 0, which no node built here carries.
  if (name.rfind("Stage_", 0) != 0) return 0;
  return RecordValue::ParseNumber<int>(name.substr(6)).value_or(0);
}

std::string Stage_X::NumberText(int n) {
  if (n < 10) return "00" + std::to_string(n);
  if (n < 100) return "0" + std::to_string(n);
  return std::to_string(n);
}

// Needs the node's pictures and label made and StagePlayManager refreshed. The goal flags are
// raised here but not lowered, so it counts on a freshly built node.
void Stage_X::Setup() {
  const int n = Number();
  if (Label) Label->SetText(NumberText(n));
  // The open picture lies over the button's locked one, so a node looks locked until this shows
  // it. With LastPlayStage at 5, nodes 1 to 5 open and node 6 stays locked.
  if (StagePlayManager::LastPlayStage >= n) Show(Img_Background, true);

  starCount = 0;
  const std::vector<GAME>* stages = Stages();
  // Both bounds are tested before indexing. A stage without RANKINFO keeps its star pictures
  // hidden, as BuildScene left them.
  if (stages && int(stages->size()) >= n && n >= 1 && (*stages)[n - 1].RANKINFO) {
    for (const RANK& r : (*stages)[n - 1].RANKINFO->RANKs)
      if (r.uid.value_or("") == GamePlayDatas::MyFBID) {
        // The first row whose uid equals the player's counts. A missing uid reads as empty, so
        // while MyFBID is empty it is the row without a uid that matches.
        starCount = ParseTolerant<int>(r.star_point, 0);
        break;
      }
    // Each picture stands for a whole count, so at most one shows: 2 stars light Img_Star2 alone,
    // and 0 lights none.
    Show(Img_Star1, starCount == 1);
    Show(Img_Star2, starCount == 2);
    Show(Img_Star3, starCount == 3);
  }

  if (!stages || n < 1 || n > int(stages->size())) return;
  const GAME& g = (*stages)[n - 1];
  // Returns whether the field could be read, not whether the goal is set. A readable "0" returns
  // true and leaves the flag down; a missing or unreadable text returns false. Scores are read as
  // real numbers, the other goals as whole ones.
  const auto setIf = [](const RecordText& t, bool& flag, bool real) {
    if (!t) return false;
    const bool ok = real ? ParseStrict<double>(t).has_value() : ParseStrict<int>(t).has_value();
    if (!ok) return false;
    if (real ? *ParseStrict<double>(t) != 0 : *ParseStrict<int>(t) != 0) flag = true;
    return true;
  };
  // The chain stops at the first field that cannot be read and leaves the balls as BuildScene set
  // them, with gray showing. Flags raised by earlier fields stay up: a score of 500 followed by an
  // unreadable collectMaterial still sets clearScoreSwitch.
  if (!setIf(g.clearScore, clearScoreSwitch, true) || !setIf(g.collectMaterial, clearMaterialSwitch, false) ||
      !setIf(g.removeCubePer, clearDestroySwitch, false) || !setIf(g.moveCount, clearMoveSwitch, false) ||
      !setIf(g.pollutionRemoveGoal, clearCollectSurgar, false))
    return;
  // The order matters: entry k is the ball for set[k] below, so score is yellow, material blue,
  // destroy red and sugar green. Gray, the fifth, has no flag; it remains when none of the four is
  // set, as on a stage with a move count alone.
  GameObject* balls[5] = {Yellow_img, Blue_img, Red_img, Green_img, Gray_img};
  GameObject* backs[5] = {BG_Yellow, BG_Blue, BG_Red, BG_Green, BG_Gray};
  const bool set[4] = {clearScoreSwitch, clearMaterialSwitch, clearDestroySwitch, clearCollectSurgar};
  // Each set goal switches all five balls, so the last one wins: with score (k = 0) and destroy (k
  // = 2) both set, yellow is shown first and then replaced by red.
  for (int k = 0; k < 4; ++k) {
    if (!set[k]) continue;
    for (int j = 0; j < 5; ++j) {
      Show(balls[j], j == k);
      Show(backs[j], j == k);
    }
  }
}

void Stage_X::ClickStage() {
  const int n = Number();
  if (!mPopup) return;
  // Must come before ShowPopup, which passes this member, not its own number argument, to the item
  // rows and the friend list.
  mPopup->CurrentStageNum = n;
  mPopup->ShowPopup(n, starCount, clearScoreSwitch, clearMoveSwitch, clearDestroySwitch, clearMaterialSwitch,
                    clearCollectSurgar);
}

void Img_UserArrow::SetArrowPos() {
  const auto& tree = GamePlayDatas::GAMEINFOs;
  if (!tree || !Panel_Stage) return;
  // A missing or unreadable level becomes 0. Nodes are numbered from 1, so no "Stage_0" is found
  // and the marker stays where BuildScene put it.
  const int level = ParseTolerant<int>(tree->game_level, 0);
  const std::string name = "Stage_" + std::to_string(level);
  // Nodes hang under their chapters, so the search goes one chapter at a time. Hanging the marker
  // on the node places it by the node's own origin, whatever row that node is in.
  for (GameObject* chapter : Panel_Stage->children())
    if (GameObject* node = chapter->FindChild(name)) {
      gameObject()->SetParent(node, false);
      gameObject()->SetLocalPosition({0, 0, -3});
      return;
    }
}

// ---- stage popup

void Popup_RankAndStage::ShowPopup(int _stageNum, int starCount, bool, bool, bool, bool, bool) {
  Show(Switch, true);
  SetStarCount(starCount);
  if (Label_StageNum) Label_StageNum->SetText(std::to_string(_stageNum));
  SetClearConditions(_stageNum);
  if (Switch) ::GamePlay::RefreshAllSceneText(Switch);
  if (mWorldMap_Popup_RankAndStage_Items) mWorldMap_Popup_RankAndStage_Items->SetItems(CurrentStageNum);
  // Friends' rankings are a social player's; a guest has none to show.
  Show(BT_Rank, BlockSocialPlay());
  SetFriendList();
}

void Popup_RankAndStage::SetStarCount(int starCount) {
  // A count outside 0 to 3 leaves the stars as they were.
  if (starCount < 0 || starCount > 3) return;
  // The full and the empty star of one place lie on the same spot, so exactly one of them is
  // switched on. A count of 2 fills places 0 and 1 and leaves place 2 empty.
  for (int k = 0; k < 3; ++k) {
    Show(Img_star_full[k], k < starCount);
    Show(Img_star_empty[k], k >= starCount);
  }
}

void Popup_RankAndStage::SetClearConditions(int _stageNum) {
  const std::vector<GAME>* stages = Stages();
  // For a stage outside the data the rows keep their earlier text, which is "Loading.." on a new
  // popup.
  if (!stages || int(stages->size()) < _stageNum || _stageNum < 1) return;
  const BlockGoalSlots goals = GoalSlotsFor((*stages)[_stageNum - 1], false);
  FillGoalSlots(goals, Label_ConditionInfo_1, Label_ConditionInfo_2, Img_clearCondition01, Img_clearCondition02);
  // A single goal shows the first row and hides the second; no goals hide both.
  if (goals.count <= 2) {
    Show(ClearCondition01, goals.count >= 1);
    Show(ClearCondition02, goals.count >= 2);
  }
}

void Popup_RankAndStage::PlayGame() {
  // The popup is not closed here, so after a refused start it is still open for another try.
  if (mGameStartManager) mGameStartManager->GameStart(CurrentStageNum);
}

void Popup_RankAndStage::ReturnWorldMap() {
  if (mRankStrip) mRankStrip->Clear();
  // Hides the switch below the popup's root and not the component itself. CurrentStageNum is kept
  // too, and the buy popup's onClosed needs it to bring the same stage back.
  Show(Switch, false);
}

void Popup_RankAndStage::SetFriendList() {
  if (mRankStrip) mRankStrip->SetFriendList(CurrentStageNum);
}

void Popup_RankAndStage::OpenRank() {
  if (mPopup_Rank) mPopup_Rank->ShowPopup(CurrentStageNum);
}

void Popup_RankAndStage::BuyItem(const char* iid) {
  // ObjectName is passed as the receiver, and the answer is handled by
  // Response_Protocol_Exchange_Credit below.
  Protocol_Exchange_Credit::Request("item", iid, ObjectName);
  ExplainRefusedExchange(iid);
}
// These ids must agree with the ones SetItems maps to buttons; 3 is not among them.
void Popup_RankAndStage::BuyItem_Laddle() { BuyItem("1"); }
void Popup_RankAndStage::BuyItem_Champagne() { BuyItem("2"); }
void Popup_RankAndStage::BuyItem_ColorPot() { BuyItem("4"); }
void Popup_RankAndStage::BuyItem_Whisk() { BuyItem("5"); }

void Popup_RankAndStage::Response_Protocol_Exchange_Credit(const std::any& arg) {
  const auto* rec = std::any_cast<ZESTREL_Exchange_Credit>(&arg);
  if (!rec || !GamePlayDatas::GAMEINFOs) return;
  // The balances are stored before the two counters are told to reset, so the shared tree already
  // holds the new values by then.
  GamePlayDatas::GAMEINFOs->coin = rec->coin;
  GamePlayDatas::GAMEINFOs->credit = rec->credit;
  if (mUI_Coin) mUI_Coin->ResetCount();
  if (mUI_Ruby) mUI_Ruby->ResetCount();
  // The item rows are not redrawn here. They are filled again by SetItems the next time the popup
  // is shown.
  GamePlayDatas::GAMEINFOs->ITEMINFO = rec->ITEMINFO;
}

// ---- item rows

void WorldMap_Popup_RankAndStage_Items::SetItemPos(GameObject* go, int itemPos) {
  // Places count from 1, left to right and about 99 units apart. Another place number leaves the
  // button where it is.
  static constexpr float kX[4] = {-148, -49.5f, 49.5f, 148};
  if (!go || itemPos < 1 || itemPos > 4) return;
  go->SetLocalPosition({kX[itemPos - 1], -180, -2});
}

// Packs the buttons to the left: slot grows for a shown item alone. If items "1" and "4" are open
// and "2" and "5" are not, the ladle stands at x -148 and the color pot at -49.5, with no gap
// between them.
void WorldMap_Popup_RankAndStage_Items::SetItems(int CurrentStageNum) {
  int slot = 0;
  GameObject* buttons[4] = {BT_Item_1_Ladle, BT_Item_2_Champagne, BT_Item_3_ColorPot, BT_Item_4_Whisk};
  for (const ITEM& it : BlockItemList()) {
    const std::string id = it.iid.value_or("");
    // Turns the item id into the index shared by buttons, Img_Plus and Label_ItemCount: "4" is
    // index 2 and "5" is index 3. Any other id is passed over and takes no place.
    const int k = id == "1" ? 0 : id == "2" ? 1 : id == "4" ? 2 : id == "5" ? 3 : -1;
    if (k < 0) continue;
    // The unlock stage itself is still too early: an item with unlock 5 is hidden on stage 5 and
    // appears from stage 6.
    if (ItemUnlock(it) >= CurrentStageNum) {
      Show(buttons[k], false);
      continue;
    }
    Show(buttons[k], true);
    SetItemPos(buttons[k], ++slot);
    const int left = ItemLeft(it);
    // The plus and the count share one spot on the button, so they are switched in opposition:
    // none left shows the plus, 1 or more shows the number.
    Show(Img_Plus[k], left <= 0);
    if (Label_ItemCount[k]) {
      Label_ItemCount[k]->gameObject()->SetActive(left > 0);
      Label_ItemCount[k]->SetText(it.left_count.value_or("0"));
    }
  }
}

// The stage popup closes first, so the two are not open together. The buy popup is given an object
// name and a message name; the second must match an entry in Popup_RankAndStage's WX_MESSAGES, or
// the purchase reaches no handler. The other three work alike.
void WorldMap_Popup_RankAndStage_Items::BuyItem_Laddle() {
  if (mPopup_RankAndStage) mPopup_RankAndStage->ReturnWorldMap();
  if (mWorldMap_Popup_BuyItem)
    mWorldMap_Popup_BuyItem->ShowBuyItem(Popup_RankAndStage::ObjectName, "BuyItem_Laddle", BuyType::Item_1_Ladle);
}
void WorldMap_Popup_RankAndStage_Items::BuyItem_Champagne() {
  if (mPopup_RankAndStage) mPopup_RankAndStage->ReturnWorldMap();
  if (mWorldMap_Popup_BuyItem)
    mWorldMap_Popup_BuyItem->ShowBuyItem(Popup_RankAndStage::ObjectName, "BuyItem_Champagne", BuyType::Item_2_Champagne);
}
void WorldMap_Popup_RankAndStage_Items::BuyItem_ColorPot() {
  if (mPopup_RankAndStage) mPopup_RankAndStage->ReturnWorldMap();
  if (mWorldMap_Popup_BuyItem)
    mWorldMap_Popup_BuyItem->ShowBuyItem(Popup_RankAndStage::ObjectName, "BuyItem_ColorPot", BuyType::Item_4_ColorPot);
}
void WorldMap_Popup_RankAndStage_Items::BuyItem_Whisk() {
  if (mPopup_RankAndStage) mPopup_RankAndStage->ReturnWorldMap();
  if (mWorldMap_Popup_BuyItem)
    mWorldMap_Popup_BuyItem->ShowBuyItem(Popup_RankAndStage::ObjectName, "BuyItem_Whisk", BuyType::Item_5_Whisk);
}

// ---- sound switches and settings

void WorldMap_BT_Music::ClickButton() {
  // The setting is stored first, because SetState reads it back from the store to choose the
  // picture.
  ZRPreferenceManager::SetIsMusicSound(!ZRPreferenceManager::GetIsMusicSound());
  SetState();
}
void WorldMap_BT_Music::SetState() { Show(Img_Disable, !ZRPreferenceManager::GetIsMusicSound()); }
void WorldMap_BT_Effect::ClickButton() {
  ZRPreferenceManager::SetIsEffectSound(!ZRPreferenceManager::GetIsEffectSound());
  SetState();
}
void WorldMap_BT_Effect::SetState() { Show(Img_Disable, !ZRPreferenceManager::GetIsEffectSound()); }

void BT_SoundOnOff::ClickButton() {
  const bool on = ZRPreferenceManager::GetIsMusicSound();
  ZRPreferenceManager::SetIsMusicSound(!on);
  SetType(!on);
  // Follows the store, so it has to come after SetIsMusicSound; the map switch would otherwise
  // paint the old state.
  if (mMapSwitch) mMapSwitch->SetState();
}
void BT_SoundOnOff::SetType(bool isOnOff) {
  if (mLabel) mLabel->SetText(isOnOff ? "Music On" : "Music Off");
}
void BT_EffectOnOff::ClickButton() {
  const bool on = ZRPreferenceManager::GetIsEffectSound();
  ZRPreferenceManager::SetIsEffectSound(!on);
  SetType(!on);
  if (mMapSwitch) mMapSwitch->SetState();
}
void BT_EffectOnOff::SetType(bool isOnOff) {
  if (mLabel) mLabel->SetText(isOnOff ? "EffectSound On" : "EffectSound Off");
}

void SettingPopUp::ShowPopUp(bool isFacebookLogin) {
  Show(Img, true);
  // Both labels are taken from the store at each opening, because the map's own switches change
  // the setting without telling this popup.
  if (mBT_EffectOnOff) mBT_EffectOnOff->SetType(ZRPreferenceManager::GetIsEffectSound());
  if (mBT_SoundOnOff) mBT_SoundOnOff->SetType(ZRPreferenceManager::GetIsMusicSound());
  Show(BT_SettingPopUpClose, true);
  // The two buttons lie on the same spot, and the opposite values keep one of them hidden.
  if (mBT_Login) mBT_Login->SetVisible(!isFacebookLogin);
  if (mBT_LogOut) mBT_LogOut->SetVisible(isFacebookLogin);
}
void SettingPopUp::ClosePopUp() { Show(Img, false); }

// ---- the scene

BlockWorldMap* BlockWorldMap::Find() {
  GameObject* root = engine::SceneManager::SceneRoot("Block/WorldMap");
  return root ? root->GetComponent<BlockWorldMap>() : nullptr;
}

// Null for a number with no node, which onClosed in BuildScene tests before it clicks.
Stage_X* BlockWorldMap::Node(int stageNum) const {
  if (!Panel_Stage) return nullptr;
  for (GameObject* chapter : Panel_Stage->children())
    if (GameObject* node = chapter->FindChild("Stage_" + std::to_string(stageNum))) return node->GetComponent<Stage_X>();
  return nullptr;
}

void BlockWorldMap::BuildScene(engine::Scene& scene) {
  GameObject* root = scene.root();
  // Data already held is used again; Update relies on this and clears the tree when it wants a
  // fresh one. The nodes are counted from it further down, so the request has to come first.
  if (!GamePlayDatas::GAMEINFOs) Protocol_GameInfo::Request();
  // Has to run before the nodes' Setup, which compares their numbers with LastPlayStage.
  StagePlayManager::Refresh();
  // Placed on the scene root itself, because Find looks for it there.
  auto* self = root->AddComponent<BlockWorldMap>();
  K::Spr(root, "Img_Background", "blockui/Map_Background", {640, 960}, {0, 0, 50});
  self->mGameStartManager = K::Obj(root, GameStartManager::ObjectName)->AddComponent<GameStartManager>();

  // Header: title, counters, sound switches and settings.
  GameObject* top = K::Obj(root, "UI_Top", {0, 0, -10});
  K::Spr(top, "Img_TopBar", "blockui/Top_Bar", {630, 110}, {0, 418, 1}, 30);
  K::Lbl(top, "Label_Title", "Block Bakery", 34, {-150, 425, 0});
  auto* coin = K::Obj(top, "UI_Coin")->AddComponent<UI_Coin>();
  K::Spr(top, "Img_Coin", "hud/Coin", {36, 36}, {40, 425, 0});
  coin->Label_CoinCount = K::Lbl(top, "Label_CoinCount", "0", 24, {90, 425, 0});
  auto* ruby = K::Obj(top, "UI_Ruby")->AddComponent<UI_Ruby>();
  K::Spr(top, "Img_Ruby", "hud/Jewel", {36, 36}, {150, 425, 0});
  ruby->Label_RubyCount = K::Lbl(top, "Label_RubyCount", "0", 24, {195, 425, 0});
  // Lives: how many, and the time to the next one ("Full" at the maximum).
  K::Spr(top, "Img_Heart", "hud/Heart", {40, 38}, {-262, 370, 0});
  {
    // Switched on once its labels are there: its refill step writes them at once.
    GameObject* go = K::Obj(root, HeartManager::ObjectName);
    go->SetActive(false);
    auto* hearts = go->AddComponent<HeartManager>();
    hearts->Label_HeartCount = K::Lbl(top, "Label_HeartCount", "0", 24, {-262, 372, -0.1f});
    hearts->Label_HeartTime = K::Lbl(top, "Label_HeartTime", "", 24, {-175, 370, 0});
    go->SetActive(true);
    self->mGameStartManager->mHeartManager = hearts;
    self->mHearts = hearts;
  }
  // Made with an empty click, since the component that handles it sits on the button and does not
  // exist yet; the real listener is added once it does. The settings buttons are made in the same
  // way.
  GameObject* music = BlockButton(top, "WorldMap_BT_Music", "blockui/BT_Music", {54, 54}, {250, 425, 0}, [] {});
  auto* m = music->AddComponent<WorldMap_BT_Music>();
  m->Img_Disable = K::Spr(music, "Img_Disable", "blockui/Sound_Off", {54, 54}, {0, 0, -0.1f});
  music->GetComponent<engine::Clickable>()->AddListener([m] { m->ClickButton(); });
  GameObject* effect = BlockButton(top, "WorldMap_BT_Effect", "blockui/BT_Effect", {54, 54}, {250, 365, 0}, [] {});
  auto* e = effect->AddComponent<WorldMap_BT_Effect>();
  e->Img_Disable = K::Spr(effect, "Img_Disable", "blockui/Sound_Off", {54, 54}, {0, 0, -0.1f});
  effect->GetComponent<engine::Clickable>()->AddListener([e] { e->ClickButton(); });

  // Stage nodes: chapters of ten, climbing from the bottom in rows of four.
  self->Panel_Stage = K::Obj(root, "Panel_Stage", {0, 0, 0});
  const std::vector<GAME>* stages = Stages();
  const int count = stages ? int(stages->size()) : 0;
  std::vector<Stage_X*> nodes;
  for (int n = 1; n <= count; ++n) {
    // Stages 1 to 10 give chapter 1 and stage 11 gives chapter 2. A chapter object is made when
    // its first stage comes along.
    const int chapterNum = (n - 1) / kChapterSize + 1;
    const std::string chapterName = "Chapter_" + std::to_string(chapterNum);
    GameObject* chapter = self->Panel_Stage->FindChild(chapterName);
    if (!chapter) chapter = K::Obj(self->Panel_Stage, chapterName);
    // Rows run on across chapters, and each odd row is reversed so that the path winds upward.
    // Stage 4 (row 0, col 3) lies at x 225, y -400; stage 5 (row 1, col 0, turned to 3) is right
    // above it at x 225, y -308; stage 11 (row 2, col 2) is at x 75, y -216.
    const int row = (n - 1) / 4, col = (n - 1) % 4;
    const float x = -225.0f + 150.0f * float(row % 2 == 0 ? col : 3 - col);
    const float y = -400.0f + 92.0f * float(row);
    // The name carries the number: Number reads it back, and Node and SetArrowPos search by it, so
    // all of them must change together.
    GameObject* go = BlockButton(chapter, "Stage_" + std::to_string(n), "blockui/Node_Locked", {86, 86}, {x, y, 0}, [] {});
    auto* node = go->AddComponent<Stage_X>();
    node->Img_Background = K::Spr(go, "Img_Background", "blockui/Node_Open", {86, 86}, {0, 0, -0.05f});
    node->Img_Background->SetActive(false);
    node->Label = K::Lbl(go, "Label", "", 22, {0, 4, -0.2f});
    node->Img_Star1 = K::Spr(go, "Img_Star1", "blockui/Node_Stars1", {84, 30}, {0, -36, -0.3f});
    node->Img_Star2 = K::Spr(go, "Img_Star2", "blockui/Node_Stars2", {84, 30}, {0, -36, -0.3f});
    node->Img_Star3 = K::Spr(go, "Img_Star3", "blockui/Node_Stars3", {84, 30}, {0, -36, -0.3f});
    // Holds the addresses of the node's fields, so that one loop can create the pictures and store
    // them in the right members.
    struct Ball {
      GameObject** img;
      GameObject** back;
      const char* name;
    };
    const Ball balls[5] = {{&node->Blue_img, &node->BG_Blue, "Blue"},
                           {&node->Gray_img, &node->BG_Gray, "Gray"},
                           {&node->Green_img, &node->BG_Green, "Green"},
                           {&node->Red_img, &node->BG_Red, "Red"},
                           {&node->Yellow_img, &node->BG_Yellow, "Yellow"}};
    for (const Ball& b : balls) {
      *b.back = K::Spr(go, std::string("BG_") + b.name, "blockui/Ball_Back", {34, 34}, {34, 30, -0.25f});
      *b.img = K::Spr(go, std::string(b.name) + "_img", std::string("blockui/Ball_") + b.name, {26, 26}, {34, 30, -0.3f});
      // Gray is the starting ball. Setup replaces it when it finds one of the four coloured goals.
      const bool gray = std::string(b.name) == "Gray";
      (*b.back)->SetActive(gray);
      (*b.img)->SetActive(gray);
    }
    for (GameObject* s : {node->Img_Star1, node->Img_Star2, node->Img_Star3}) s->SetActive(false);
    go->GetComponent<engine::Clickable>()->AddListener([node] { node->ClickStage(); });
    // Collected because the popup is not built yet; the nodes get it further down, and ClickStage
    // does nothing until then.
    nodes.push_back(node);
  }
  GameObject* arrowGo = K::Obj(root, "Img_UserArrow", {0, 60, -3});
  // Above the node, pointing down at it.
  K::Spr(arrowGo, "Img_Arrow", "blockui/User_Arrow", {50, 56}, {0, 56, 0});
  self->mArrow = arrowGo->AddComponent<Img_UserArrow>();
  self->mArrow->Panel_Stage = self->Panel_Stage;

  // The stage popup.
  K::Frame f = K::MakeFrame(root, Popup_RankAndStage::ObjectName, -100);
  auto* popup = f.root->AddComponent<Popup_RankAndStage>();
  popup->Switch = f.sw;
  K::Panel(f.main, {560, 640}, "Stage", 290);
  popup->Label_StageNum = K::Lbl(f.main, "Label_StageNum", "", 44, {0, 210, -0.1f}, K::kGold, K::kDeep);
  for (int k = 0; k < 3; ++k) {
    const Vec3 at{-100.0f + 100.0f * k, k == 1 ? 140.0f : 128.0f, -0.1f};
    popup->Img_star_empty[k] = K::Spr(f.main, "Img_star0" + std::to_string(k + 1) + "_empty", "hud/Star_Empty", {76, 76}, at);
    popup->Img_star_full[k] = K::Spr(f.main, "Img_star0" + std::to_string(k + 1) + "_full", "hud/Star_Full", {76, 76}, at);
  }
  GameObject* slotRows[2] = {};
  for (int i = 0; i < 2; ++i) {
    // The two goal rows lie at y 40 and y -44.
    const float y = 40.0f - 84.0f * i;
    slotRows[i] = K::Spr(f.main, "ClearCondition0" + std::to_string(i + 1), "ui/Popup_Inner", {460, 74}, {0, y, 0.3f}, 20);
    auto* icon = K::Spr(slotRows[i], "Img_clearCondition0" + std::to_string(i + 1), "blockui/Ui_levelball03", {56, 56},
                        {-190, 0, -0.2f})->GetComponent<engine::Sprite>();
    auto* text = K::Lbl(slotRows[i], "Label_ConditionInfo_" + std::to_string(i + 1), "Loading..", 22, {30, 0, -0.2f},
                        K::kInk, std::nullopt);
    (i == 0 ? popup->Img_clearCondition01 : popup->Img_clearCondition02) = icon;
    (i == 0 ? popup->Label_ConditionInfo_1 : popup->Label_ConditionInfo_2) = text;
  }
  popup->ClearCondition01 = slotRows[0];
  popup->ClearCondition02 = slotRows[1];
  auto* rows = K::Obj(f.main, "WorldMap_Popup_RankAndStage_Items", {0, 0, 0})->AddComponent<WorldMap_Popup_RankAndStage_Items>();
  const char* sprites[4] = {"blockui/Item_Ladle", "blockui/Item_Champagne", "blockui/Item_ColorPot", "blockui/Item_Whisk"};
  const char* names[4] = {"BT_Item_1_Ladle", "BT_Item_2_Champagne", "BT_Item_3_ColorPot", "BT_Item_4_Whisk"};
  GameObject** targets[4] = {&rows->BT_Item_1_Ladle, &rows->BT_Item_2_Champagne, &rows->BT_Item_3_ColorPot,
                             &rows->BT_Item_4_Whisk};
  const std::function<void()> buys[4] = {[rows] { rows->BuyItem_Laddle(); }, [rows] { rows->BuyItem_Champagne(); },
                                         [rows] { rows->BuyItem_ColorPot(); }, [rows] { rows->BuyItem_Whisk(); }};
  // All the arrays here share the index that SetItems uses for the buttons. The four buttons start
  // on one spot and hidden; SetItems moves and shows the ones that are open.
  for (int k = 0; k < 4; ++k) {
    *targets[k] = BlockButton(f.main, names[k], sprites[k], {86, 86}, {0, -180, -2}, buys[k]);
    // Badge, plus and count lie on the same spot and are told apart by depth: the smaller z is
    // nearer, so the badge stays behind the other two.
    rows->Img_Plus[k] = K::Spr(*targets[k], "Img_Plus_" + std::to_string(k + 1), "blockui/Item_Plus", {30, 30}, {28, -28, -0.2f});
    K::Spr(*targets[k], "Img_CountBack", "ui/Badge", {34, 34}, {28, -28, -0.1f});
    rows->Label_ItemCount[k] = K::Lbl(*targets[k], "Label_ItemCount_" + std::to_string(k + 1), "0", 18, {28, -28, -0.3f});
    (*targets[k])->SetActive(false);
  }
  // The stage's ranking: a strip of rows under the panel, and the top three.
  {
    popup->mRankStrip = BlockRankStrip::Build(f.main, {0, -398, 0.4f});
    popup->Panel_Scroll = popup->mRankStrip->Panel_Scroll;
    popup->Content = popup->mRankStrip->Content;
    popup->BT_Rank = K::Btn(f.main, "BT_Rank", "ui/Button_Round", {72, 72}, {222, 226, -1}, "", 0,
                            [popup] { popup->OpenRank(); });
    K::Spr(popup->BT_Rank, "Icon", "friends/Icon_Friends", {40, 40}, {0, 3, -0.1f});
    // Hidden until ShowPopup finds social play.
    popup->BT_Rank->SetActive(false);
  }
  K::Btn(f.main, "BT_Play", "ui/Button_Long", {240, 86}, {-125, -270, -1}, "Play", 32, [popup] { popup->PlayGame(); });
  K::Btn(f.main, "BT_Close", "ui/Button_Long_Orange", {200, 86}, {135, -270, -1}, "Close", 30,
         [popup] { popup->ReturnWorldMap(); });
  // The rows and the popup point at each other: the rows close the popup before a purchase, and
  // the popup has the rows filled when it opens.
  rows->mPopup_RankAndStage = popup;
  popup->mWorldMap_Popup_RankAndStage_Items = rows;
  popup->mGameStartManager = self->mGameStartManager;
  popup->mUI_Coin = coin;
  popup->mUI_Ruby = ruby;
  self->mPopup = popup;
  for (Stage_X* node : nodes) node->mPopup = popup;

  // The buy popup; once it goes, bought or not, the stage popup shows again
  // with its counts.
  {
    auto* p = WorldMap_Popup_BuyItem::Build(root);
    rows->mWorldMap_Popup_BuyItem = p;
    self->mBuyItem = p;
    p->onClosed = [popup] {
      // Map and node are looked up when the buy popup closes. Going through ClickStage passes the
      // node's stars and goals along again, as a tap on the node would.
      if (BlockWorldMap* map = BlockWorldMap::Find())
        if (Stage_X* node = map->Node(popup->CurrentStageNum)) node->ClickStage();
    };
  }

  // The top-three ranking popup, over the stage popup.
  self->mPopup_Rank = Popup_Rank::Build(root);
  popup->mPopup_Rank = self->mPopup_Rank;

  // The friend panel: the first three friends of the block data.
  {
    GameObject* panel = K::Obj(root, "FriendInfoPanel");
    auto* friends = panel->AddComponent<FriendInfoPanel>();
    friends->Friend_1 = K::Obj(panel, "Friend_1")->AddComponent<Friend_X>();
    friends->Friend_2 = K::Obj(panel, "Friend_2")->AddComponent<Friend_X>();
    friends->Friend_3 = K::Obj(panel, "Friend_3")->AddComponent<Friend_X>();
  }

  // The settings popup, behind the header's settings button.
  {
    K::Frame s = K::MakeFrame(root, "SettingPopUp", -120);
    auto* p = s.root->AddComponent<SettingPopUp>();
    p->Img = s.sw;
    K::Panel(s.main, {460, 500}, "Settings", 220);
    // Login and logout go through the title's social button, kept here
    // unseen: it shows the login button only while nobody is logged in.
    GameObject* login = K::Btn(s.main, "BT_Login", "ui/Button_Long", {320, 80}, {0, -110, -1}, "Log in", 26, [] {});
    GameObject* logout =
        K::Btn(s.main, "BT_LogOut", "ui/Button_Long_Orange", {320, 80}, {0, -110, -1}, "Log out", 26, [] {});
    auto* title = K::Obj(s.root, "BT_Facebook")->AddComponent<BT_Facebook>();
    title->Img = login;
    p->mBT_Login = login->AddComponent<BT_Login>();
    p->mBT_Login->Img = login;
    p->mBT_Login->mBT_Facebook = title;
    p->mBT_LogOut = logout->AddComponent<BT_LogOut>();
    p->mBT_LogOut->Img = logout;
    p->mBT_LogOut->mBT_Facebook = title;
    auto* loginBt = p->mBT_Login;
    auto* logoutBt = p->mBT_LogOut;
    // Added now that the component on the button exists; the click is handed on to the shared
    // social button.
    login->GetComponent<engine::Clickable>()->AddListener([loginBt] { loginBt->Click_Button(); });
    logout->GetComponent<engine::Clickable>()->AddListener([logoutBt] { logoutBt->Click_Button(); });
    logout->SetActive(false);
    GameObject* snd = K::Btn(s.main, "BT_SoundOnOff", "ui/Button_Long_Blue", {320, 80}, {0, 90, -1}, "", 26, [] {});
    p->mBT_SoundOnOff = snd->AddComponent<BT_SoundOnOff>();
    p->mBT_SoundOnOff->mLabel = K::Lbl(snd, "Label", "Music On", 26, {0, 5, -0.1f});
    // Links the popup's button to the header's music switch, so a click here repaints that one as
    // well.
    p->mBT_SoundOnOff->mMapSwitch = m;
    auto* sndBt = p->mBT_SoundOnOff;
    snd->GetComponent<engine::Clickable>()->AddListener([sndBt] { sndBt->ClickButton(); });
    GameObject* eff = K::Btn(s.main, "BT_EffectOnOff", "ui/Button_Long_Blue", {320, 80}, {0, -10, -1}, "", 26, [] {});
    p->mBT_EffectOnOff = eff->AddComponent<BT_EffectOnOff>();
    p->mBT_EffectOnOff->mLabel = K::Lbl(eff, "Label", "EffectSound On", 26, {0, 5, -0.1f});
    p->mBT_EffectOnOff->mMapSwitch = e;
    auto* effBt = p->mBT_EffectOnOff;
    eff->GetComponent<engine::Clickable>()->AddListener([effBt] { effBt->ClickButton(); });
    p->BT_SettingPopUpClose = K::Btn(s.main, "BT_SettingPopUpClose", "ui/Button_Close", {70, 70}, {200, 200, -1}, "", 20,
                                     [p] { p->ClosePopUp(); });
    self->mSettings = p;
    // The login state is asked at the moment of the click, so the popup offers the right one of
    // its two buttons even after a login on this map.
    BlockButton(top, "BT_Setting", "blockui/BT_Setting", {54, 54}, {190, 365, 0},
                [p] { p->ShowPopUp(FacebookManager::IsLoggedIn()); });
  }

  // The gem shop gets the header's own ruby counter, the same one the stage popup uses for
  // exchanges.
  Popup_Gem::Build(root)->mUI_Ruby = ruby;
  self->mNotice = Popup_BlockNotice::Build(root);
  self->mGameStartManager->mNotice = self->mNotice;

  // Left to the end, when pictures, popup links and LastPlayStage are all in place. The marker
  // follows, since it needs the nodes to exist.
  for (Stage_X* node : nodes) node->Setup();
  self->mArrow->SetArrowPos();
  ZRSoundManager::JoinScene(root, WX_SoundManager::BGM_LOBBY);
}

void BlockWorldMap::Start() {
  social_ = FacebookManager::Find();
  ZRSceneManager::NoteFirstScene(kSceneName);
  if (auto* m = WX_SceneManager::FindInstance()) {
    // Reached from the start-up: its cover goes once the map is built.
    m->ReleaseStartCover();
    m->HideLoading_Force();
  }
  // Without its data the map has no stage to show: the player hears why.
  if (!GamePlayDatas::GAMEINFOs && mNotice)
    mNotice->Show("Block game", "The block game data cannot be read: " + Protocol_GameInfo::Problem() +
                                    ". Its stages and balances cannot be shown.");
  if (PendingStage > 0) {
    const int stage = PendingStage;
    // Cleared before the start, as the field is static and outlives this map: a stage that is
    // refused or finished is not started again on the next visit.
    PendingStage = 0;
    mGameStartManager->GameStart(stage);
  }
}

void BlockWorldMap::Update() {
  FacebookManager* fb = social_.get();
  // The block data names its player only in social play.
  const bool dataSocial = !GamePlayDatas::MyFBID.empty();
  // Compares the login with the kind of data loaded. After a login isLogin is true while MyFBID is
  // still empty, so they differ and the map reloads; when they agree nothing happens. reloading_
  // keeps later frames from asking again while the scene change is under way.
  if (!fb || reloading_ || fb->isLogin == dataSocial) return;
  ZRSceneManager* m = ZRSceneManager::Find();
  // Returns before reloading_ is set, so without a scene manager the next frame tries again.
  if (!m) return;
  reloading_ = true;
  spdlog::info("block map: {}; the block data comes again", fb->isLogin ? "logged in" : "logged out");
  // Nothing is lost: the stand-in builds the data from what is stored.
  GamePlayDatas::GAMEINFOs.reset();
  m->MoveToScene(kSceneName);
}

void ResetBlockGame() {
  GamePlayDatas::Reset();
  BlockTouchManager::Reset();
  ResetBlockProtocols();
  // The last two values live outside GamePlayDatas and are put back one by one. With LastPlayStage
  // at 1, the first stage is the single open one; a PendingStage of 0 starts nothing.
  StagePlayManager::LastPlayStage = 1;
  BlockWorldMap::PendingStage = 0;
}

}  // namespace blockpuzzle

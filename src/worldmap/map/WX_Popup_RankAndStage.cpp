/*
 * Drives one popup object that serves as a stage's start view, success view and fail view, with
 * one panel switched on at a time. ShowPopup fills the start view. ShowSuccessPopUp and
 * ShowFailPopUp share OpenResultView and then add their own texts. Closing runs through
 * ReturnWorldMap and CloseTweenComplete, which finally calls the stored delegate so that whoever
 * opened the popup can go on. Results of the last game come from the statics of WX_GamePlayDatas,
 * goals from the stage records. SetBoosts must have run before a view opens or closes, since
 * Boosts() dereferences its pointer.
 */
#include "worldmap/map/WX_Popup_RankAndStage.h"

#include "app/WX_EventLog.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/UserDataManager.h"
#include "app/WX_AppNeighbours.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/WX_Utils.h"
#include "app/records/RecordValue.h"
#include "app/records/WOBBLIX.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/base/Log.h"
#include "platform/core/time/Tween.h"
#include "stage/lessons/TutorialChecker.h"
#include "stage/WX_GameStartManager.h"
#include "worldmap/friends/WX_Bottom_Friend.h"
#include "worldmap/map/WX_ChapterMover.h"
#include "worldmap/friends/WX_WorldMap_Ranking_Board.h"

using D = WX_GamePlayDatas;

void WX_NoStagePopupBoosts::Managed_Start() { spdlog::debug("stage popup: no boost panel joined"); }
void WX_NoStagePopupBoosts::SetItemView() { spdlog::debug("stage popup: no boost panel to refresh"); }
// IsBought is always false for this class, so a remembered boost reaches this call each time the
// start view opens.
void WX_NoStagePopupBoosts::BuyRememberedSilently(int boost) {
  spdlog::debug("stage popup: remembered boost {} not bought, no boost panel", boost);
}
void WX_NoStagePopupBoosts::RefundItem_ForClosePopup() { spdlog::debug("stage popup: nothing to refund"); }
void WX_NoStagePopupBoosts::SetLocked(int boost, bool locked) {
  spdlog::debug("stage popup: boost {} {} with no boost panel", boost, locked ? "locked" : "open");
}

namespace {
void On(const engine::ObjectRef& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}
void SetText(const engine::ComponentRef<engine::TextMesh>& t, const std::string& s) {
  if (auto* m = t.get()) m->SetText(s);
}
// Anything other than the exact text "PopUpShow" is logged as a close.
void LogPopup(const char* what) {
  if (std::string_view(what) == "PopUpShow") WX_EventLog::PopUpShow("Scene_WorldMap", "PopUp_RankAndStage");
  else WX_EventLog::PopUpClose("Scene_WorldMap", "PopUp_RankAndStage");
}

// Stages count from 1 and records from 0: with 50 records, stage 50 is games[49], while 0 and 51
// give null. The pointer refers into the shared record tree and is not owned by the caller.
const WX_GAME* StageRecord(int stage) {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  if (!tree || !tree->GAMEINFO || !tree->GAMEINFO->GAMEs || stage < 1) return nullptr;
  const auto& games = *tree->GAMEINFO->GAMEs;
  return stage <= static_cast<int>(games.size()) ? &games[stage - 1] : nullptr;
}

void RebuildTexts(const engine::Component* c) { engine::TextMesh::RebuildAllUnder(c->gameObject()); }
}  // namespace

std::string WX_Popup_RankAndStage::ScoreGoalText(const std::string& starPoint1) {
  return "SCORE " + WX_Utils::AddComma(starPoint1) + " POINTS!";
}

// Enters from the left at x -900 and settles at 0. While isTween is set ReturnWorldMap does
// nothing, so the popup can't be closed halfway in. Without Main there is no tween, and the flag
// is left alone because no onComplete would reset it.
void WX_Popup_RankAndStage::SlideIn() {
  auto* main = Main.get();
  On(Switch, true);
  if (!main) return;
  main->SetLocalPosition({-900, 0, main->localPosition().z});
  isTween = true;
  engine::TweenOptions o;
  o.onComplete = [this](const std::any&) { isTween = false; };
  engine::Tween::MoveLocalTo(main, {0, 0, main->localPosition().z}, StaticSet::PopUpOpenTime, engine::Ease::BackOut,
                             o);
}

void WX_Popup_RankAndStage::ClearRanking() {
  if (auto* list = mWX_Bottom_Friend.get()) list->Clear();
  if (auto* mine = MyItem.get())
    for (auto* child : mine->children()) engine::GameObject::Destroy(child);
}

void WX_Popup_RankAndStage::FillRanking(int stageNum) {
  if (auto* list = mWX_Bottom_Friend.get()) list->SetFirendsList(stageNum);
}

// Expects CurrentStageNum to be set by the caller, because PlayGame starts that number and not the
// stageNum given here.
void WX_Popup_RankAndStage::ShowPopup(int stageNum, int starCount) {
  LogPopup("PopUpShow");
  ClearRanking();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  WX_ChapterMover::AddTouch(ObjectName);
  // Drops the callback of an earlier view. A caller that wants one must set it after this call, as
  // ReplayShowPopUp does.
  mWX_CallBackDelegate = nullptr;
  On(Fail_Panel, false);
  On(Success_Panel, false);
  On(Normal_Panel, true);
  // Locks are set before the boost view is refreshed, and remembered picks are bought only after
  // that.
  SetSelectBoosts();
  Boosts().SetItemView();
  On(UI_Bottom, false);
  SetSaveData_ItemCheck();
  SlideIn();
  SetStarCount(starCount);
  SetText(Label_StageNum, "LEVEL " + std::to_string(stageNum));
  SetClearConditions(stageNum);
  FillRanking(stageNum);
  // Comes after the labels above have been given their texts.
  RebuildTexts(this);
  FinishBoostLesson();
}

// Looks at the player's level, not at the stage that was opened. It does nothing once the lesson
// counts as played or while another tutorial state is active.
void WX_Popup_RankAndStage::FinishBoostLesson() {
  // The pre-game boost stages' lessons have no step: opening the popup at
  // such a level is the lesson.
  const int level = UserDataManager::Instance().GameLevel();
  if (level != 4 && level != 13 && level != 21) return;
  if (TutorialChecker::GetPlayTutorial(level) != 0 ||
      TutorialChecker::CurrentTutorialState != TutorialChecker::DefTutorialState::None)
    return;
  // The result views and ReplayShowPopUp read this same number, so the write also decides which
  // stage they would use.
  D::GameStageNum = level;
  if (auto* checker = TutorialChecker::Find()) checker->FirstOrNextShowTutorial();
}

// A boost is locked while the level is below its unlock level: with an unlock level of 13, level
// 12 is locked and level 13 is open. Without item records the locks stay as they were.
void WX_Popup_RankAndStage::SetSelectBoosts() {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  if (!tree || !tree->ITEMINFO || !tree->ITEMINFO->ITEMs) return;
  const int level = UserDataManager::Instance().GameLevel();
  for (const WX_ITEM& item : *tree->ITEMINFO->ITEMs) {
    const std::string iid = item.iid.value_or("");
    // Items with another id map to 0 and are skipped.
    const int boost = iid == "1" ? 1 : iid == "2" ? 2 : iid == "3" ? 3 : 0;
    if (boost) Boosts().SetLocked(boost, level < ParseLenient(item.unlock_level));
  }
}

// Buys again the boosts whose saved switch is 1. The IsBought test keeps a boost that is already
// bought from being paid for twice.
void WX_Popup_RankAndStage::SetSaveData_ItemCheck() {
  const int remembered[3] = {WX_PreferenceManager::GetItem_1_OnOff(), WX_PreferenceManager::GetItem_2_OnOff(),
                             WX_PreferenceManager::GetItem_3_OnOff()};
  for (int b = 1; b <= 3; ++b)
    if (remembered[b - 1] == 1 && !Boosts().IsBought(b)) Boosts().BuyRememberedSilently(b);
}

// A count of 2 lights the first two stars and darkens the third. A count outside 0 to 3 leaves the
// stars as they are.
void WX_Popup_RankAndStage::SetStarCount(int count) {
  if (count < 0 || count > 3) return;
  for (int i = 0; i < 3; ++i) On(Img_star_full[i], i < count);
}

// The score goal is shown for every stage with a record; missions 3, 9 and 5 add a second goal
// with its own icon and count. Without a record the goal lines keep what they showed before.
void WX_Popup_RankAndStage::SetClearConditions(int stageNum) {
  const WX_GAME* rec = StageRecord(stageNum);
  if (!rec) return;
  auto* cond = Condition_1.get();
  // The position and icons are reset first because the same objects serve every stage, and an
  // earlier one may have moved or lit them.
  if (cond) cond->SetLocalPosition({0, -245.8527f, cond->localPosition().z});
  On(Img_clearCondition_candy_2, false);
  On(Img_clearCondition_choco_2, false);
  On(Img_clearCondition_ice_2, false);
  const std::string mission = rec->mission.value_or("");
  // Stays null when the mission has no second goal; the label and the layout below both depend on
  // that.
  const RecordText* count = nullptr;
  if (mission == "3") {
    On(Img_clearCondition_candy_2, true);
    count = &rec->target_break_blocks;
  } else if (mission == "9") {
    On(Img_clearCondition_choco_2, true);
    count = &rec->target_tile_blocks;
  } else if (mission == "5") {
    On(Img_clearCondition_ice_2, true);
    count = &rec->target_drop_blocks;
  }
  if (auto* label = Label_ConditionInfo_2_1.get()) {
    label->gameObject()->SetActive(count != nullptr);
    if (count) label->SetText("X " + WX_Utils::AddZero_00(count->value_or("0")));
  }
  // With the score as the only goal, its line moves from x 0 to 115.
  if (!count && cond) cond->SetLocalPosition({115, -245.8527f, cond->localPosition().z});
  SetText(Label_ConditionInfo_1_2, ScoreGoalText(rec->star_point_1.value_or("0")));
}

void WX_Popup_RankAndStage::PlayGame() {
  WX_SoundManager::PlaySound_ButtonClick();
  auto* start = mGameStartManager.get();
  if (!start) {
    spdlog::error("stage popup: no game start on the map");
    return;
  }
  // The lesson step is advanced before the game start is called.
  if (TutorialChecker::CurrentTutorialState == TutorialChecker::DefTutorialState::Tutorial002_2)
    if (auto* checker = TutorialChecker::Find()) checker->FirstOrNextShowTutorial();
  start->GameStart(CurrentStageNum);
}

// The view must be one of the three panels: they are compared by object, so any other would leave
// all of them off. Unlike ShowPopup, this keeps the callback for the close.
void WX_Popup_RankAndStage::OpenResultView(const engine::ObjectRef& view, int stageNum, WX_CallBackDelegate callback) {
  WX_ChapterMover::AddTouch(ObjectName);
  WX_SoundManager::PlaySound_PopUpOpenClose();
  mWX_CallBackDelegate = std::move(callback);
  for (const auto* v : {&Success_Panel, &Normal_Panel, &Fail_Panel}) On(*v, v->get() == view.get());
  Boosts().SetItemView();
  On(UI_Bottom, false);
  SlideIn();
  SetText(Label_StageNum, "LEVEL " + std::to_string(stageNum));
  ClearRanking();
  FillRanking(stageNum);
}

void WX_Popup_RankAndStage::ShowSuccessPopUp(int stageNum, WX_CallBackDelegate callback) {
  if (SyncManager::CurrentGameState == SyncManager::DefCurrentGameState::Guest) SetText(ContinueText, "CONTINUE");
  OpenResultView(Success_Panel, stageNum, std::move(callback));
  SetText(GameClear_ScoreText, WX_Utils::AddComma(D::LastGameScore));
  SetText(GameClear_RewardCoinText, WX_Utils::AddComma(D::RewardCoins));
  // The stars are those saved for the last played stage, not looked up by stageNum. A count
  // outside 1 to 3 leaves the star images untouched.
  const int stars = WX_PreferenceManager::GetStarCount(D::GameStageNum);
  if (stars >= 1 && stars <= 3)
    for (int i = 0; i < 3; ++i) On(GameClear_Img_star_full[i], i < stars);
  RebuildTexts(this);
}

void WX_Popup_RankAndStage::ShowFailPopUp(int stageNum, WX_CallBackDelegate callback) {
  LogPopup("PopUpShow");
  if (auto* label = Fail_Label_Failed.get()) {
    float s = 0.7f;
    std::string text;
    // Codes 0 to -3 each have a text; any other code leaves both label and scale alone. The bomb
    // text takes two lines, so it is scaled to 0.5 instead of 0.7.
    switch (D::Is_Success_GamePlay) {
      case 0: text = "You quit the game"; break;
      case -1: text = "You ran out of moves"; break;
      case -2: text = "No more jubbets to match"; break;
      case -3:
        text = "You did not remove\nthe bomb in time!";
        s = 0.5f;
        break;
      default: break;
    }
    if (!text.empty()) {
      label->SetText(text);
      label->gameObject()->SetLocalScale({s, s, 1});
    }
  }
  OpenResultView(Fail_Panel, stageNum, std::move(callback));
  SetFailPopupView();
  RebuildTexts(this);
}

// In the result values 1 ticks a goal and 2 crosses it; any other value means the goal is not
// shown. The score box sits at x -190 beside a second goal and at -66 when alone.
void WX_Popup_RankAndStage::SetFailPopupView() {
  On(Fail_Img_clearCondition_candy_2, false);
  On(Fail_Img_clearCondition_choco_2, false);
  On(Fail_Img_clearCondition_ice_2, false);
  auto place = [](const engine::ObjectRef& o, float x) {
    if (auto* g = o.get()) g->SetLocalPosition({x, g->localPosition().y, g->localPosition().z});
  };
  place(Fail_checkBox_1, -190);
  if (D::Is_Success_ClearTypeSCORE == 1 || D::Is_Success_ClearTypeSCORE == 2) {
    On(Fail_check_1, D::Is_Success_ClearTypeSCORE == 1);
    On(Fail_x_1, D::Is_Success_ClearTypeSCORE == 2);
  }
  struct Goal {
    int result;
    const engine::ObjectRef* icon;
    RecordText count;
  };
  // The goal counts the stage started with are its record's targets.
  const WX_GAME* rec = StageRecord(D::GameStageNum);
  const Goal goals[] = {
      {D::Is_Success_ClearTypeTGTBRK, &Fail_Img_clearCondition_candy_2, rec ? rec->target_break_blocks : RecordText{}},
      {D::Is_Success_ClearTypeTGTDRP, &Fail_Img_clearCondition_ice_2, rec ? rec->target_drop_blocks : RecordText{}},
      {D::Is_Success_ClearTypeQUOTA, &Fail_Img_clearCondition_choco_2, rec ? rec->target_tile_blocks : RecordText{}},
  };
  // The first goal with a result of 1 or 2 takes the only second box and ends the method, so the
  // order of the list decides.
  for (const auto& g : goals) {
    if (g.result != 1 && g.result != 2) continue;
    On(Fail_checkBox_2, true);
    On(Fail_check_2, g.result == 1);
    On(Fail_x_2, g.result == 2);
    On(*g.icon, true);
    // The count is parsed as a double and cut to a whole number, so "12.0" shows as 12; a missing
    // or unreadable count becomes 0.
    const int n = g.count ? static_cast<int>(RecordValue::ParseNumber<double>(*g.count).value_or(0)) : 0;
    SetText(Fail_Label_ConditionInfo_2, "x " + WX_Utils::AddZero_00(std::to_string(n)));
    return;
  }
  place(Fail_checkBox_1, -66);
  On(Fail_checkBox_2, false);
}

void WX_Popup_RankAndStage::ReturnWorldMap() {
  if (isTween) return;
  LogPopup("PopUpClose");
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  // The touch entry is released before the callback runs, because the callback may open the popup
  // again and add a new one.
  WX_ChapterMover::RemoveTouch(ObjectName);
  Boosts().RefundItem_ForClosePopup();
  // There is no closing tween: the panel jumps to x 900 and the completion step is called
  // directly.
  if (auto* main = Main.get()) main->SetLocalPosition({900, 0, main->localPosition().z});
  CloseTweenComplete();
}

void WX_Popup_RankAndStage::CloseTweenComplete() {
  isTween = false;
  ClearRanking();
  On(Switch, false);
  On(UI_Bottom, true);
  if (auto* board = WX_WorldMap_Ranking_Board::FindInstance()) board->BroadcastMessage_ChangeOrientation();
  if (auto* list = mWX_Bottom_Friend.get()) list->viewType = WX_Bottom_Friend::None;
  // Must stay last, since the callback may reopen the popup and the steps above would hide it
  // again. The copy keeps the callable alive while ShowPopup clears the member.
  if (auto cb = mWX_CallBackDelegate) cb();
}

void WX_Popup_RankAndStage::Click_Continue_LevelComplete() {
  WX_SoundManager::PlaySound_ButtonClick();
  ReturnWorldMap();
}

void WX_Popup_RankAndStage::Click_Close_LevelComplete() {
  WX_SoundManager::PlaySound_ButtonClick();
  ReturnWorldMap();
}

void WX_Popup_RankAndStage::Click_CheckBox_LevelComplete_ShareCoin() {
  auto* check = GameClear_check_1.get();
  if (!check) return;
  const bool on = !check->activeSelf();
  check->SetActive(on);
  SetText(ContinueText, on ? "SHARE" : "CONTINUE");
}

void WX_Popup_RankAndStage::ReplayShowPopUp(WX_CallBackDelegate callback) {
  const int stage = D::GameStageNum;
  // PlayGame reads this, so a retry starts the stage shown.
  CurrentStageNum = stage;
  ShowPopup(stage, WX_PreferenceManager::GetStarCount(stage));
  // Closing the start view goes on with whatever came after the fail view.
  mWX_CallBackDelegate = std::move(callback);
}

void WX_Popup_RankAndStage::Click_Continue_LevelFailed() {
  WX_SoundManager::PlaySound_ButtonClick();
  // Retry: the start view of the same stage, then the rest of the queue.
  auto rest = mWX_CallBackDelegate;
  // Set before ReturnWorldMap, which ends by calling it. The lambda holds its own copy of the old
  // callback, so that one survives being replaced here and cleared in ShowPopup.
  mWX_CallBackDelegate = [this, rest] { ReplayShowPopUp(rest); };
  ReturnWorldMap();
}

// Puts the popup in its closed state without sound, log entry, refund or callback.
void WX_Popup_RankAndStage::Managed_Start() {
  WX_ChapterMover::RemoveTouch(ObjectName);
  On(Switch, false);
  On(UI_Bottom, true);
  ClearRanking();
  isTween = false;
}

// The exchange is optional: without one the purchase is logged and dropped. ObjectName goes along
// as the tag of the caller.
void WX_Popup_RankAndStage::BuyBlockItem(const char* targetId) {
  if (!mBlockCredit) {
    spdlog::error("Popup_RankAndStage: no block credit exchange to buy block item {}", targetId);
    return;
  }
  mBlockCredit->Request("item", targetId, ObjectName);
}

/*
 * Shows the stage nodes of the map, opens the stage popup on a tap, and moves the map on after a
 * clear. What a node shows is worked out from the player's level, the clear flag and the gate
 * wait, read anew at each refresh. Nodes are found by their object name, so the marker and the
 * clear step work only on nodes present under the expected name. The clear step refreshes nodes
 * and marker first and calls its callback a frame later.
 */
#include "worldmap/map/WX_Stage_X.h"

#include "stage/lessons/TutorialChecker.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/records/RecordValue.h"
#include "app/records/WOBBLIX.h"
#include "platform/base/Log.h"
#include "stage/WX_GameClearManager.h"
#include "worldmap/map/WX_ChapterMover.h"
#include "worldmap/map/WX_Popup_RankAndStage.h"

namespace R = WX_MapRules;

namespace {
int PlayerLevel() { return UserDataManager::Instance().GameLevel(); }
bool FirstClear() { return WX_StageResult::IsClearStage; }
bool Waiting() { return R::WaitingAtGate(WX_SceneManager::BeforeSceneName, GamePlayDatasLink::Tree(), PlayerLevel()); }

const WX_GAME* StageRecord(int stage) {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  if (!tree || !tree->GAMEINFO || !tree->GAMEINFO->GAMEs || stage < 1) return nullptr;
  const auto& games = *tree->GAMEINFO->GAMEs;
  return stage <= static_cast<int>(games.size()) ? &games[stage - 1] : nullptr;
}

engine::GameObject* FindNode(int stage) { return engine::GameObject::Find("Stage_" + std::to_string(stage)); }
}  // namespace

// Returns null for a code without a name; the ball then uses the number itself, so code 7 asks for
// "worldmap/levelball_7".
const char* WX_Stage_X::BallName(int missionCode) {
  switch (missionCode) {
    case 0: return "grey";
    case 1: return "score";
    case 3: return "collect";
    case 5: return "bringdown";
    case 9: return "chocolate";
    default: return nullptr;
  }
}

R::NodeState WX_Stage_X::StateNow(int stage) { return R::StateOf(stage, PlayerLevel(), FirstClear(), Waiting()); }

// The new name is what FindNode searches for. Texts, ball and stars change only with the next
// RefreshStage.
void WX_Stage_X::SetLevel(int level) {
  mLevel = level;
  gameObject()->SetName("Stage_" + std::to_string(level));
}

void WX_Stage_X::ManagedStart() {
  Init();
  InitStarPosition();
  RefreshStage();
}

// Children that are missing leave empty references, which the later methods test before use.
void WX_Stage_X::Init() {
  auto* go = gameObject();
  if (auto* label = go->FindChild("Label_levelNo")) mLevelText = label->GetComponent<engine::TextMesh>();
  if (auto* ball = go->FindChild("LevelBall")) mLevelBallSprite = ball->GetComponent<engine::Sprite>();
  for (int i = 0; i < 3; ++i) mStars[i] = go->FindChild(std::to_string(i + 1) + "Star");
}

void WX_Stage_X::InitStarPosition() {
  mStarPosition[0] = {0, -58, -6};
  mStarPosition[1] = {0, -60, -6};
  mStarPosition[2] = {0, -67, -6};
}

// The ball must come before the stars: it decides mIsDisabledStage, which SetStars reads.
void WX_Stage_X::RefreshStage() {
  SetLevelText();
  SetLevelBall();
  SetStars();
}

void WX_Stage_X::SetLevelText() {
  if (auto* t = mLevelText.get()) t->SetText(std::to_string(mLevel));
}

void WX_Stage_X::SetLevelBall() {
  SetLevelBallSprite(mLevel, StageRecord(mLevel), R::OpenLimit(PlayerLevel(), FirstClear(), Waiting()));
}

// gameLevel is the highest open stage: with 12, stage 12 is open and stage 13 turns grey and
// ignores taps. Without a record, neither the sprite nor the disabled flag changes.
void WX_Stage_X::SetLevelBallSprite(int stageNum, const WX_GAME* data, int gameLevel) {
  if (!data) {
    spdlog::warn("WX_Stage_X: no stage record for stage {}", stageNum);
    return;
  }
  std::string member;
  if (gameLevel < stageNum) {
    mIsDisabledStage = true;
    member = "grey";
  } else {
    mIsDisabledStage = false;
    auto code = data->mission ? RecordValue::ParseNumber<int>(*data->mission) : std::nullopt;
    if (!code) {
      spdlog::warn("WX_Stage_X: stage {} has mission \"{}\", not a number", stageNum, data->mission.value_or(""));
      return;
    }
    const char* name = BallName(*code);
    member = name ? name : std::to_string(*code);
  }
  if (auto* s = mLevelBallSprite.get()) s->SetSprite("worldmap/levelball_" + member);
}

std::string WX_Stage_X::BallSprite() const {
  auto* s = mLevelBallSprite.get();
  return s ? s->spriteName() : "";
}

void WX_Stage_X::SetStars() {
  if (mIsDisabledStage) {
    AllStarsOff();
    return;
  }
  starCount = 0;
  // Shows no stars on one stage: at level 8 that is stage 7 while the clear flag is set, and stage
  // 8 otherwise.
  if (mLevel == PlayerLevel() - (FirstClear() ? 1 : 0)) {
    // A reused object may still show the stars of the stage it showed before.
    AllStarsOff();
    return;
  }
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  if (const WX_GAME* rec = StageRecord(mLevel); rec && rec->RANKINFO && rec->RANKINFO->RANKs && tree) {
    for (const auto& row : *rec->RANKINFO->RANKs) {
      if (row.uid == tree->uid) {
        // The best stars stay: a row that says fewer never lowers them.
        if (auto n = row.star_point ? RecordValue::ParseNumber<int>(*row.star_point) : std::nullopt;
            n && *n > WX_PreferenceManager::GetStarCount(mLevel))
          WX_PreferenceManager::SetStarCount(mLevel, *n);
        // Only the first row with the player's uid is considered.
        break;
      }
    }
  }
  // Read after the merge above, so it holds the higher of the saved and the ranked stars, and also
  // works without ranking rows.
  starCount = WX_PreferenceManager::GetStarCount(mLevel);
  AdjustStarObject(starCount);
}

// Each star object stands for a whole count, so 2 stars show only "2Star", at its own position. If
// one of the three objects is missing, nothing is changed.
void WX_Stage_X::AdjustStarObject(int count) {
  for (auto& s : mStars)
    if (!s) return;
  AllStarsOff();
  if (count < 1 || count > 3) return;
  if (auto* star = mStars[count - 1].get()) {
    star->SetLocalPosition(mStarPosition[count - 1]);
    star->SetLocalScale({StarScale, StarScale, 1});
    star->SetActive(true);
  }
}

void WX_Stage_X::AllStarsOff() {
  for (auto& s : mStars)
    if (auto* star = s.get()) star->SetActive(false);
}

void WX_Stage_X::ClickStage() {
  WX_SoundManager::PlaySound_ButtonClick();
  // Runs before the touch test because it may release the lesson's map lock.
  TutorialLogic();
  if (WX_ChapterMover::IsTouch() || mIsDisabledStage) return;
  auto* go = engine::GameObject::Find(WX_Popup_RankAndStage::ObjectName);
  auto* popup = go ? go->GetComponent<WX_Popup_RankAndStage>() : nullptr;
  if (!popup) {
    spdlog::error("WX_Stage_X: no stage popup on the map");
    return;
  }
  // ShowPopup does not set this number, and PlayGame needs it.
  popup->CurrentStageNum = mLevel;
  popup->ShowPopup(mLevel, starCount);
}

void WX_Stage_X::TutorialLogic() {
  // Stage 2's map lesson moves on from this node (the lesson held the drag).
  if (TutorialChecker::CurrentTutorialState != TutorialChecker::DefTutorialState::Tutorial002_1 || mLevel != 2) return;
  WX_ChapterMover::RemoveTouch(TutorialChecker::MapLock);
  if (auto* checker = TutorialChecker::Find()) checker->FirstOrNextShowTutorial();
}

// Falls back to the node before when the marker's stage has none, and leaves the marker in place
// when both are missing. Spot and arrow share the spot's depth, or one less than the node's
// without a spot. A node at y 100 puts the spot at 71.8131 and the arrow at 190.3131.
void WX_StartingPointChecker::SetStartingPoint() {
  const int m = R::MarkerStage(PlayerLevel(), FirstClear(), Waiting(), StaticSet::MaxLevel());
  engine::GameObject* node = FindNode(m);
  if (!node) node = FindNode(m - 1);
  if (!node) return;
  const engine::Vec3 at = node->position();
  auto* spot = UserSpot.get();
  const float z = spot ? spot->position().z : at.z - 1;
  if (spot) spot->SetPosition({at.x, at.y - SpotBelow, z});
  if (auto* arrow = UserArrow.get()) arrow->SetPosition({at.x, at.y + ArrowAbove, z});
}

void WX_StageManager::MoveNextStage(WX_CallBackDelegate callback) {
  mWX_CallBackDelegate = std::move(callback);
  StartRoutine(MoveNextStage_Coroutine());
}

engine::Routine WX_StageManager::MoveNextStage_Coroutine() {
  // The level already counts the stage just opened, so the cleared one is level - 1.
  const int level = PlayerLevel();
  if (auto* cleared = FindNode(level - 1))
    if (auto* node = cleared->GetComponent<WX_Stage_X>()) node->SetStars();
  WX_SoundManager::PlaySound_GetStars();
  // A gate can hold only after each tenth stage: at level 21, 20 % 10 is 0, so a closed gate
  // leaves the next node, the marker and the level sound alone. At level 22 the remainder is 1 and
  // the step goes on.
  const bool gate = (level - 1) % 10 == 0 && Waiting();
  if (!gate) {
    if (auto* next = FindNode(level))
      if (auto* node = next->GetComponent<WX_Stage_X>()) node->SetLevelBall();
    if (auto* marker = mWX_StartingPointChecker.get()) marker->SetStartingPoint();
    WX_SoundManager::PlaySound_LevelClear();
  }
  // The callback is copied after this wait, so it may call MoveNextStage and replace the member
  // while it runs.
  co_await engine::WaitFrame{};
  // Nodes that are not loaded change nothing, but the queue always goes on.
  if (auto cb = mWX_CallBackDelegate) cb();
}

/*
 * Steps the player through the scripted lesson of the current stage, moving on with calls of
 * FirstOrNextShowTutorial. That call checks the saved flag and the player's level, picks the
 * branch for the stage and moves the shared CurrentTutorialState on, mostly through Show or
 * Finish. VisibleTutorial then empties the lesson layer and loads the template StepOf gives for
 * the state, so the state must be set before it runs. Finish also saves the flag, after which the
 * lesson no longer starts. ResetTutorial and Managed_Start drop a half-done lesson without
 * touching its flag.
 */
#include "stage/lessons/TutorialChecker.h"

#include <algorithm>
#include <cstdio>

#include "app/prefs/UserDataManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "board/WX_BoardNeighbours.h"
#include "board/WX_GamePlayDatas.h"
#include "clearing/WX_ClearingNeighbours.h"
#include "platform/base/Log.h"
#include "platform/core/Templates.h"
#include "platform/stores/PlayerPrefs.h"
#include "stage/lessons/TutorialSteps.h"

namespace {
using S = TutorialChecker::DefTutorialState;
using D = WX_GamePlayDatas;

// The board, the clearing engine and the boosters know the states by number.
static_assert(TutorialStateNumber(S::Tutorial841_1) == TutorialChecker::kStateCount - 1);
static_assert(TutorialStateNumber(S::Tutorial001_2) == WX_BoardTutorial::Tutorial001_2);
static_assert(TutorialStateNumber(S::Tutorial002_4) == WX_BoardTutorial::Tutorial002_4);
static_assert(TutorialStateNumber(S::Tutorial002_10) == WX_BoardTutorial::Tutorial002_10);
static_assert(TutorialStateNumber(S::Tutorial002_11) == WX_ClearingTutorial::Tutorial002_11);
// Pins the middle of the enum: a state inserted before Tutorial101_1 shifts the numbers after it
// and stops the build here.
static_assert(TutorialStateNumber(S::Tutorial101_1) == 35);

// Relies on the steps of one lesson standing next to each other in the enum. Past a lesson's last
// step it would run into the next stage's state, so callers test for the last step themselves.
S Next(S s) { return static_cast<S>(static_cast<int>(s) + 1); }
bool Between(S s, S lo, S hi) { return s >= lo && s <= hi; }

// The one-step lessons in stage order, beside their states.
struct Single {
  int stage;
  S state;
};
// A new one-step lesson needs an entry here and its stage in kLessonStages: without the first
// SingleStepOf gives None, without the second CheckTutorial turns the stage away.
constexpr Single kSingles[] = {
    {5, S::Tutorial005_1},     {7, S::Tutorial007_1},     {11, S::Tutorial011_1},    {20, S::Tutorial020_1},
    {24, S::Tutorial024_1},    {31, S::Tutorial031_1},    {41, S::Tutorial041_1},    {51, S::Tutorial051_1},
    {61, S::Tutorial061_1},    {71, S::Tutorial071_1},    {81, S::Tutorial081_1},    {91, S::Tutorial091_1},
    {101, S::Tutorial101_1},   {111, S::Tutorial111_1},   {121, S::Tutorial121_1},   {131, S::Tutorial131_1},
    {141, S::Tutorial141_1},   {151, S::Tutorial151_1},   {171, S::Tutorial171_1},   {191, S::Tutorial191_1},
    {211, S::Tutorial211_1},   {231, S::Tutorial231_1},   {251, S::Tutorial251_1},   {271, S::Tutorial271_1},
    {291, S::Tutorial291_1},   {341, S::Tutorial341_1},   {741, S::Tutorial741_1},   {781, S::Tutorial781_1},
    {841, S::Tutorial841_1},
};

// The booster lessons: first and last state, and the button taught.
struct BoosterLesson {
  int stage;
  // Equal for a lesson of one step, as at stage 18.
  S first, last;
  const char* button;
};
constexpr BoosterLesson kBoosterLessons[] = {
    {9, S::Tutorial009_1, S::Tutorial009_2, "WX_BT_Itm_hammer"},
    {15, S::Tutorial015_1, S::Tutorial015_2, "WX_BT_Itm_wand"},
    {18, S::Tutorial018_1, S::Tutorial018_1, "WX_BT_Itm_swap"},
};

const BoosterLesson* BoosterLessonOf(int stage) {
  for (const auto& b : kBoosterLessons)
    if (b.stage == stage) return &b;
  return nullptr;
}
}  // namespace

bool TutorialChecker::IsLessonStage(int stage) {
  return std::find(std::begin(kLessonStages), std::end(kLessonStages), stage) != std::end(kLessonStages);
}

std::pair<int, int> TutorialChecker::StepOf(S state) {
  switch (state) {
    case S::None:
    // The map's steps end in this state, which only clears the layer.
    case S::Tutorial002_3:
      return {0, 0};
    case S::Tutorial001_1: return {1, 1};
    case S::Tutorial001_2: return {1, 2};
    case S::Tutorial001_3: return {1, 3};
    case S::Tutorial002_1: return {2, 1};
    case S::Tutorial002_2: return {2, 2};
    // The step counts templates, not states: Tutorial002_3 has none, so Tutorial002_4 loads
    // "Tutorial/Tutorial002_3" and Tutorial002_11 loads "Tutorial/Tutorial002_4".
    case S::Tutorial002_4: return {2, 3};
    case S::Tutorial002_11: return {2, 4};
    case S::Tutorial004_1: return {4, 1};
    case S::Tutorial009_1: return {9, 1};
    case S::Tutorial009_2: return {9, 2};
    case S::Tutorial013_1: return {13, 1};
    case S::Tutorial015_1: return {15, 1};
    case S::Tutorial015_2: return {15, 2};
    case S::Tutorial018_1: return {18, 1};
    case S::Tutorial021_1: return {21, 1};
    default:
      break;
  }
  if (Between(state, S::Tutorial002_5, S::Tutorial002_10)) return {0, 0};
  for (const auto& s : kSingles)
    if (s.state == state) return {s.stage, 1};
  return {0, 0};
}

TutorialChecker::DefTutorialState TutorialChecker::SingleStepOf(int stage) {
  for (const auto& s : kSingles)
    if (s.stage == stage) return s.state;
  return S::None;
}

std::string TutorialChecker::TemplatePath(int stageNum, int count) {
  // Room for the longest result: 17 characters of text, two ints of up to 11, the underscore and
  // the end mark make 41.
  char buf[48];
  std::snprintf(buf, sizeof buf, "Tutorial/Tutorial%03d_%d", stageNum, count);
  return buf;
}

const char* TutorialChecker::BoosterButtonOf(int stage) {
  const BoosterLesson* b = BoosterLessonOf(stage);
  return b ? b->button : nullptr;
}

int TutorialChecker::GetPlayTutorial(int stageNum) {
  return engine::PlayerPrefs::GetInt("PlayTutorial_" + std::to_string(stageNum), 0);
}

void TutorialChecker::SetPlayTutorial(int stageNum) {
  engine::PlayerPrefs::SetInt("PlayTutorial_" + std::to_string(stageNum), 1);
  // A finished lesson is never shown again, also after a crash.
  engine::PlayerPrefs::Save();
}

bool TutorialChecker::CheckTutorial() const {
  return IsLessonStage(D::GameStageNum) && GetPlayTutorial(D::GameStageNum) == 0;
}

void TutorialChecker::Show(S next) {
  CurrentTutorialState = next;
  VisibleTutorial();
}

// With the state back at None, VisibleTutorial finds step 0 and leaves the layer empty.
void TutorialChecker::Finish(int stage) {
  SetPlayTutorial(stage);
  CurrentTutorialState = S::None;
  VisibleTutorial();
}

void TutorialChecker::FirstOrNextShowTutorial() {
  if (!CheckTutorial()) return;
  const int stage = D::GameStageNum;
  // A lesson runs only while the stage played is the player's own level.
  if (std::to_string(UserDataManager::Instance().GameLevel()) != std::to_string(stage)) return;
  const S s = CurrentTutorialState;
  switch (stage) {
    case 1:
      // Four calls run the lesson: None to Tutorial001_1, then _2, then _3, then Finish. A state
      // of another lesson matches neither test and stays as it is.
      if (s == S::None || s == S::Tutorial001_1 || s == S::Tutorial001_2) Show(s == S::None ? S::Tutorial001_1 : Next(s));
      else if (s == S::Tutorial001_3) Finish(1);
      return;
    case 2:
      AdvanceStage2();
      return;
    case 4:
    case 13:
    case 21:
      // The pre-game boost stages have a flag but no step.
      Finish(stage);
      return;
    case 9:
    case 15:
    case 18:
      AdvanceBoosterLesson(stage);
      return;
    default:
      break;
  }
  const S single = SingleStepOf(stage);
  if (single == S::None) return;
  // The first call shows the step, the second ends the lesson.
  if (s == S::None) Show(single);
  else if (s == single) Finish(stage);
}

// From the map the calls go through Tutorial002_1, _2 and _3, then Tutorial002_4 shows the path.
// Six calls later the state is Tutorial002_10 with the same template still up; the next shows
// Tutorial002_11, and one more finishes.
void TutorialChecker::AdvanceStage2() {
  const S s = CurrentTutorialState;
  if (s == S::None) {
    if (WX_SceneManager::CurrentSceneName == "GamePlay") {
      // Entered without the map's steps: straight to the path lesson.
      CurrentTutorialState = S::Tutorial002_3;
      // Recurses once only: the state is now Tutorial002_3, so the second pass takes the branch
      // that shows Tutorial002_4.
      FirstOrNextShowTutorial();
    } else {
      Show(S::Tutorial002_1);
    }
  } else if (Between(s, S::Tutorial002_1, S::Tutorial002_3) || s == S::Tutorial002_10) {
    Show(Next(s));
  } else if (Between(s, S::Tutorial002_4, S::Tutorial002_9)) {
    // Cell by cell along the path; the path's step stays on screen.
    CurrentTutorialState = Next(s);
  } else if (s == S::Tutorial002_11) {
    Finish(2);
  }
}

void TutorialChecker::AdvanceBoosterLesson(int stage) {
  // Dereferenced unchecked, so the stage must be in kBoosterLessons; the caller passes only 9, 15
  // and 18.
  const BoosterLesson& b = *BoosterLessonOf(stage);
  const S s = CurrentTutorialState;
  if (s == S::None) {
    Show(b.first);
  } else if (s == b.last) {
    // The last step is tested before the first because stage 18 has one state for both. The other
    // way round, Next would lead from Tutorial018_1 into Tutorial020_1, a different stage's
    // lesson.
    Finish(stage);
    TutorialSteps::PutButtonBack(b.button);
  } else if (s == b.first) {
    Show(Next(s));
  }
}

// The old step is cleared before the new one is loaded, so steps don't pile up under the layer.
void TutorialChecker::VisibleTutorial() {
  TutorialGO = nullptr;
  FindTutor();
  ResetTutor();
  const auto [stage, count] = StepOf(CurrentTutorialState);
  if (count == 0) return;
  SetSrcPos(GetTutorialGO(stage, count));
}

void TutorialChecker::FindTutor() {
  const S s = CurrentTutorialState;
  const int stage = D::GameStageNum;
  // The layer depends on the state as well as the stage: stage 2 starts on the map and goes on in
  // the stage scene from Tutorial002_4.
  const bool map = Between(s, S::Tutorial002_1, S::Tutorial002_3) || stage == 4 || stage == 13 || stage == 21;
  UI_Tutorial = engine::GameObject::Find(map ? MapLayer : StageLayer);
}

void TutorialChecker::ResetTutor() {
  if (!UI_Tutorial) return;
  for (engine::GameObject* child : UI_Tutorial->children()) engine::GameObject::Destroy(child);
}

engine::GameObject* TutorialChecker::GetTutorialGO(int stageNum, int count) {
  engine::GameObject* go = engine::Templates::Instantiate(TemplatePath(stageNum, count));
  TutorialGO = go;
  return go;
}

void TutorialChecker::SetSrcPos(engine::GameObject* go) {
  if (!go || !UI_Tutorial) return;
  go->SetParent(UI_Tutorial, false);
  go->SetLocalScale({1, 1, 1});
  const engine::Vec3 p = go->localPosition();
  go->SetLocalPosition({p.x, p.y, 0});
  // Comes last, since the step works out its mask and hand from its own place under the layer.
  BroadcastMessage_ChangeOrientation();
}

void TutorialChecker::ResetTutorial() {
  // Must run while the old state still stands: for Tutorial002_1 to _3 it selects the map's layer,
  // which None would miss at stage 2.
  FindTutor();
  ResetTutor();
  TutorialGO = nullptr;
  CurrentTutorialState = S::None;
  for (const auto& b : kBoosterLessons) TutorialSteps::PutButtonBack(b.button);
}

void TutorialChecker::ShowTutor(bool on) {
  engine::GameObject* go = TutorialGO.get();
  // Nothing on screen, or already as asked: a repeated call must not restart the step's layout.
  if (!go || go->activeSelf() == on) return;
  go->SetActive(on);
  // Restarts the step's placing passes, which for a step such as OrientationTutorial009_1 also
  // bring its button forward again.
  if (on) BroadcastMessage_ChangeOrientation();
  else
    for (const auto& b : kBoosterLessons) TutorialSteps::PutButtonBack(b.button);
}

void TutorialChecker::Managed_Start() {
  // Tutorial002_3 is carried over from the map into the stage, where the next call shows the path;
  // other states are dropped.
  if (CurrentTutorialState != S::Tutorial002_3) {
    CurrentTutorialState = S::None;
    // A step of an earlier visit (the stage ended while it showed) must not
    // come back with the scene and hold this stage's board.
    FindTutor();
    ResetTutor();
    TutorialGO = nullptr;
  }
  for (const auto& b : kBoosterLessons) TutorialSteps::PutButtonBack(b.button);
}

void TutorialChecker::BroadcastMessage_ChangeOrientation() {
  if (auto* go = TutorialGO.get()) engine::SendMessage(go, "BroadcastMessage_ChangeOrientation");
}

// The state lives in memory only and the flag is still unset, so an unfinished lesson starts from
// its first step in the next run.
void TutorialChecker::OnApplicationQuit() {
  // A step left on screen goes with the program.
  FindTutor();
  ResetTutor();
}

TutorialChecker* TutorialChecker::Find() {
  auto* go = engine::GameObject::Find(ObjectName);
  return go ? go->GetComponent<TutorialChecker>() : nullptr;
}

// The object's name matters: Find and the steps' own buttons reach the checker by it.
TutorialChecker* TutorialChecker::Create(engine::GameObject* parent) {
  return engine::GameObject::Create(ObjectName, parent)->AddComponent<TutorialChecker>();
}

/*
 * Passes the slides' requests on to the stage and the exits held in one process-wide state.
 * Stage() answers with the installed stage or else the plain one, and Exits() falls back to the
 * game's own in the same way. SendGameEnd and Move go through these two, and EndStageFailed goes
 * through SendGameEnd and Move, so a swapped stage or exits takes effect on the next call.
 */
#include "stage/slides/SlideHooks.h"

#include <algorithm>

#include "app/WX_AppNeighbours.h"
#include "app/scenes/WX_SceneManager.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/base/Log.h"
#include "protocol/PlayRequests.h"

namespace {
struct HookState {
  std::shared_ptr<SlideStage> installed;
  SlidePlainStage plain;
  SlideExits* exits = nullptr;
  bool reported = false;
};
HookState& State() {
  static HookState s;
  return s;
}

}  // namespace

void SlidePlainStage::RemoveTouch(const std::string& lock) {
  // AddTouch appends without looking for duplicates and this erases one entry, so a lock added
  // twice is still held after one removal.
  auto it = std::find(locks.begin(), locks.end(), lock);
  if (it != locks.end()) locks.erase(it);
}

bool SlidePlainStage::UseBoosterFromSlide(eIngameItem item, SlideBoosterFrom from) {
  calls.push_back(std::string("UseBooster ") + IngameItemName(item) +
                  (from == SlideBoosterFrom::NoMoreMoves ? " NoMoreMoves" : " BombExplode"));
  return boosterTaken;
}

bool SlidePlainStage::HasLock(const std::string& lock) const {
  return std::find(locks.begin(), locks.end(), lock) != locks.end();
}

void SlideHooks::Set(std::shared_ptr<SlideStage> stage) { State().installed = std::move(stage); }

SlideStage& SlideHooks::Stage() {
  auto& s = State();
  if (s.installed) return *s.installed;
  if (!s.reported) spdlog::error("slides: no stage installed; the plain stand-in answers");
  s.reported = true;
  return s.plain;
}

SlidePlainStage& SlideHooks::Plain() { return State().plain; }

// Not owned: the stand-in lives with the hooks.
void SlideHooks::UsePlain() { Set(std::shared_ptr<SlideStage>(std::shared_ptr<SlideStage>{}, &State().plain)); }

// Only the bare pointer is kept, so the exits must outlive their use here or be cleared with null
// first.
void SlideHooks::SetExits(SlideExits* exits) { State().exits = exits; }

namespace {
SlideExits& Exits() {
  static WX_SlideExits game;
  SlideExits* e = State().exits;
  return e ? *e : game;
}
}  // namespace

void WX_SlideExits::GameEndRequest(const std::string& gid, const std::string& result, const std::string& score,
                                   const std::string& sessionKey) {
  WX_Protocol_GameEnd::Request(gid, result, score, sessionKey);
}

void WX_SlideExits::MoveToScene(const std::string& scene) {
  if (auto* m = WX_SceneManager::FindInstance())
    m->MoveToScene(scene);
  else
    spdlog::error("slides: no scene manager to move to {}", scene);
}

void SlideHooks::LogSlide(const std::string& kind, const std::string& name) {
  WX_AppJoin::Analytics().PopupEvent(kind, "Scene_GamePlay", name);
}

void SlideHooks::LogClick(const std::string& popup, const std::string& button) {
  WX_AppJoin::Analytics().ButtonClick("Scene_GamePlay", popup, button);
}

// The score is read from the stage during the call, so the stage must still be installed;
// otherwise the plain one's score is sent.
void SlideHooks::SendGameEnd(const std::string& result) {
  const std::string stage = std::to_string(WX_GamePlayDatas::GameStageNum);
  const std::string score = std::to_string(Stage().CurrentScore());
  Exits().GameEndRequest(stage, result, score, WX_GamePlayDatas::Session_Key);
}

void SlideHooks::Move(const std::string& scene) {
  Exits().MoveToScene(scene);
}

// The request goes out before the scene move, while the failed stage can still give its score.
void SlideHooks::EndStageFailed(int resultCode) {
  WX_GamePlayDatas::Is_Success_GamePlay = resultCode;
  SendGameEnd("fail");
  // Code 3 (Retry): the map reopens this stage's popup.
  Move("WorldMap");
}

void SlideHooks::Reset() {
  State().installed.reset();
  // Assigned in place, so a reference from Plain() stays valid and sees the fresh values.
  State().plain = SlidePlainStage{};
  State().exits = nullptr;
  State().reported = false;
}

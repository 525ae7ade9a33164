/*
 * Prepares stored players for the list lobby and drives the game through it as a player would,
 * from the lobby into a stage and, by a forced loss, out again. MakePlayer runs a short game of
 * its own on the folder and closes it on return, so it must be finished before a test opens its
 * LobbyGame there. The free functions look up what the running scene shows.
 */
#include "worldmap/LobbyGame.h"

#include <cmath>

#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "platform/stores/PlayerPrefs.h"
#include "stage/StageScene.h"
#include "stage/WX_GameClearManager.h"
#include "stage/WX_GameMoveManager.h"
#include "stage/WX_GamePlay.h"
#include "stage/slides/SlideContinue.h"
#include "worldmap/lobby/LobbyPanels.h"
#include "worldmap/lobby/MapDataManager.h"
#include "worldmap/lobby/MapScrollerController.h"
#include "worldmap/lobby/UIManager.h"

namespace lobby_test {

int MakePlayer(const std::filesystem::path& dir, int level, const std::map<int, int>& stars,
               std::optional<int> bonusDaysAgo) {
  LobbyGame game(dir);
  game.eng().Step(3);
  // The highest level comes from the map data, which is why the game has to be running before
  // level 0 can be resolved.
  if (level == 0) level = MapDataManager::Instance()->MaxLevel();
  auto& user = UserDataManager::Instance();
  user.SetGameLevel(level);
  // A value of 2 stores a date two days back and 0 stores the present moment; an empty one leaves
  // the attendance untouched.
  if (bonusDaysAgo)
    user.SetAttend(WX_DateTime::UtcNow() + WX_TimeSpan(-*bonusDaysAgo * WX_DateTime::kTicksPerDay));
  user.Save();
  for (auto [stage, count] : stars) WX_PreferenceManager::SetStarCount(stage, count);
  // The stages play their boards, not their lessons.
  stage_test::StageScene::LessonsPlayed(true);
  // Stars and lessons are preferences, apart from what user.Save() stores, so they are written out
  // here before the game closes.
  engine::PlayerPrefs::Save();
  return level;
}

bool LobbyGame::LobbySettled() const {
  auto* m = WX_SceneManager::FindInstance();
  return m && !m->IsLoading() && WX_SceneManager::CurrentSceneName == "Lobby" && UIManager::FindInstance() &&
         m->UI_Loading && !m->UI_Loading->activeSelf();
}

bool LobbyGame::StepUntilLobby(int maxFrames) {
  if (!eng().StepUntil([this] { return LobbySettled(); }, maxFrames)) return false;
  eng().RunSeconds(0.5f);
  // Asked again because a load or a cover may have started during the half second.
  return LobbySettled();
}

bool LobbyGame::Play(int stage) {
  UIManager* ui = UI();
  if (!ui) return false;
  ui->SelectLevel(stage);
  eng().RunSeconds(0.3f);
  // Taps the panel's real button, so the stage starts by the player's own path; the wait before it
  // lets the panel open.
  Tap(ui->_rankAndStage->_buttonPlay->gameObject());
  return StepUntilInStage(120);
}

void LobbyGame::LoseCurrentStage() {
  WaitForBoard();
  auto* play = engine::GameObject::FindObjectOfType<WX_GamePlay>();
  if (!play) return;
  // Forces the loss without playing the board: no moves left, then the fail process called
  // directly.
  play->mWX_GameMoveManager->CurrentMoves = 0;
  play->mWX_GameClearManager->ExcuteFailProcess();
  SlideContinue* offer = play->mSlides.noMoreMoves;
  eng().StepUntil([offer] { return offer->IsOpen(); }, 600);
  eng().RunSeconds(0.6f);
  if (auto* giveUp = offer->Main ? offer->Main->FindChild("BT_GiveUp") : nullptr) Tap(giveUp);
  // Nothing is returned, so a caller that depends on having left the stage checks the scene
  // itself.
  eng().StepUntil([] { return WX_SceneManager::CurrentSceneName != "GamePlay"; }, 900);
}

MapRowCellView* Cell(int level) {
  for (auto* cell : engine::GameObject::FindObjectsOfType<MapRowCellView>())
    if (cell->Level == level) return cell;
  return nullptr;
}

UIManager* UI() { return UIManager::FindInstance(); }

// An active popup does not count while it slides: with Content at x = 300 this is false, and it
// turns true within one unit of the centre.
bool Shown(const engine::GameObject* popup) {
  if (!popup || !popup->activeSelf()) return false;
  auto* content = popup->FindChild("Content");
  return content && std::abs(content->localPosition().x) < 1;
}

}  // namespace lobby_test

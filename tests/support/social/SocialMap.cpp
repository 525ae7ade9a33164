/*
 * Launches the whole game twice on one data folder to reach a settled map, and tells whether a
 * loading cover or a web request is still pending.
 */
#include "social/SocialMap.h"

#include "app/prefs/UserDataManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "protocol/WebClient.h"

namespace social_test {

std::unique_ptr<MapGame> SettledMap(const std::filesystem::path& dataDir, const std::filesystem::path& profile) {
  {
    // This launch only stores level 5. Its scope closes it before the second game opens the same
    // folder and reads that level back.
    MapGame first(dataDir, 1, profile);
    first.eng().Step(3);
    UserDataManager::Instance().SetGameLevel(5);
    UserDataManager::Instance().Save();
  }
  auto game = std::make_unique<MapGame>(dataDir, 1, profile);
  // Null means the map did not settle, so callers check the pointer before use.
  if (!game->StepUntilMapSettled()) return nullptr;
  game->FinishQueue();
  return game;
}

bool NothingWaits() {
  auto* m = WX_SceneManager::FindInstance();
  const bool cover = m && m->UI_Loading && m->UI_Loading->activeSelf();
  return !cover && WebClient::Instance().PendingCount() == 0;
}

}  // namespace social_test

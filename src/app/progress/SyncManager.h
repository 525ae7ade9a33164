#pragma once
// Builds the game-data tree at every launch and holds the play mode. The tree
// comes from the save-store key "GameDatas" when present, otherwise from the
// text resource "GameInfo" with the guest patches. The logic is class-level
// so it runs without a scene; the "SyncManager" scene object only forwards.
#include <optional>
#include <string>

#include "app/records/WOBBLIX.h"

class SyncManager {
 public:
  enum class DefCurrentGameState { None = 0, Guest = 1, Facebook = 2 };
  static DefCurrentGameState CurrentGameState;

  static constexpr const char* GameDatasKey = "GameDatas";
  static constexpr const char* GameInfoResource = "GameInfo";

  // The board text the guest patch gives the first stage (63 two-character cells).
  static const std::string& GuestFirstBoard();

  // Start-up hook after the first scene has loaded.
  static void RuntimeInit() { LoadDeviceGameData(); }
  static void LoadDeviceGameData();
  static bool CheckGameFile();
  static std::optional<WOBBLIX> LoadGameData();
  static std::optional<WOBBLIX> GetGameInfoFile();
  // Loads "GameInfo" into the tree and applies the guest patches; false (with
  // the tree left absent and the error flag set) when that cannot be done.
  static bool SetFirstData();
  static void SaveDeviceGameData();
  static void DeleteGameDatas();
  // Keys granted to the gate the player waits at, kept as friends' keys of
  // uid "-1" (at most three) and saved.
  static void AddKeySender_ForGuest(int count = 1);
  static void SetFacebookMode();
  static void SetGuestMode() { CurrentGameState = DefCurrentGameState::Guest; }
  // Social play whose server is the game's own local one (the social
  // client's network is the desktop stand-in): set at its login.
  static inline bool LocalSocialServer = false;
  // The game keeps the player's data and answers its own requests: guest
  // play, and social play with the local server.
  static bool PlaysOnDevice() {
    return CurrentGameState == DefCurrentGameState::Guest ||
           (CurrentGameState == DefCurrentGameState::Facebook && LocalSocialServer);
  }
  static void WX_Protocol_GameInfo_Response();
  static void ChageNewGameData();

  // The patches on their own, for a tree already read.
  static bool ApplyGuestPatches(WOBBLIX& tree);

  // Why the game data could not be loaded, for the title scene to show;
  // empty after a good load.
  static const std::string& LoadError();

  // Hooks to the scene side (scene manager, online request); unset they do
  // nothing. Installed by the scenes when they exist.
  struct SceneHooks {
    std::string (*currentSceneName)() = nullptr;
    void (*requestOnlineGameInfo)() = nullptr;
    void (*moveToScene)(const std::string& scene) = nullptr;
  };
  static void InstallSceneHooks(SceneHooks hooks);

  // Tests: mode Guest, no error, no hooks.
  static void Reset();
};

#pragma once
// The whole game headless on a data folder: the start-up, the title, the
// world map, stages entered from their nodes. Every static of the game is
// reset when it is made and when it goes away, so one process can launch it
// twice on one folder as a restart.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/HeadlessEngine.h"

class WX_WorldMap;
class WX_Stage_X;
class WX_Popup_RankAndStage;
class WX_ChapterMover;
class WX_WorldMap_StartPoint;

class MapGame {
 public:
  // With a social profile the game starts logged in as its player;
  // interstitials: the ad rule as the settings have it (off otherwise);
  // scene: "Loader", or what --scene names for a lobby in the map's place
  // ("Lobby"); clockStart: the game clock at launch, as --clock sets it.
  explicit MapGame(const std::filesystem::path& dataDir, std::uint64_t seed = 1,
                   const std::filesystem::path& socialProfile = {}, bool interstitials = false,
                   const std::string& scene = "Loader",
                   std::optional<std::chrono::system_clock::time_point> clockStart = {});
  ~MapGame();
  MapGame(const MapGame&) = delete;
  MapGame& operator=(const MapGame&) = delete;

  engine::test::HeadlessEngine& eng() { return *eng_; }

  // The map is the scene, its entry queue has run, no cover shows.
  bool MapSettled() const;
  // Closes the new-stages notice of a first entry too, unless closeNewStages
  // is false.
  bool StepUntilMapSettled(int maxFrames = 900);
  bool closeNewStages = true;
  // The stage scene has started and its board takes lines.
  bool InStage() const;
  bool StepUntilInStage(int maxFrames = 900);

  static WX_WorldMap* Map();
  static WX_Stage_X* Node(int stage);
  static WX_Popup_RankAndStage* Popup();
  static WX_ChapterMover* Mover();
  static WX_WorldMap_StartPoint* Queue();

  // A press and release over the object, as a finger would.
  void Tap(engine::GameObject* obj);
  void TapNode(int stage);
  // Clears the stage by its own clear with the score of that many stars;
  // the result slide then goes back to the map.
  void WinCurrentStage(int stars = 3);
  // Leaves the current stage through the in-stage settings (Quit or Retry).
  void QuitCurrentStage();
  void RetryCurrentStage();

  // Closes the entry queue's popups one after another, as a player would.
  void FinishQueue(int maxPopups = 8);
  // Until the goals slide has let go of the board.
  void WaitForBoard();

  static void ResetAll();
  // A first launch on the folder that leaves the player at `level`, saved.
  static void SaveLevel(const std::filesystem::path& dataDir, int level,
                        const std::filesystem::path& socialProfile = {});

  // A player of the folder who has reached `level`, the stages before it
  // cleared with `stars` stars each: the game launched once and its progress
  // stored.
  static void MakeReturningPlayer(const std::filesystem::path& dataDir, int level, int stars = 1);

 private:
  std::unique_ptr<engine::test::HeadlessEngine> eng_;
};

// A player past the first stages (level 3) who has seen the new-stages
// notice, left in the data folder for the next launch.
void MakeReturningPlayer(const std::filesystem::path& dataDir);

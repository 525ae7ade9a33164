#pragma once
// The whole game with the list lobby in the map's place (--scene Lobby), and
// players made for it.
#include <filesystem>
#include <map>
#include <optional>

#include "worldmap/MapGame.h"

class MapRowCellView;
class UIManager;

namespace lobby_test {

// A player who has reached `level` (0: the last stage), with these stars
// stored, who collected the daily bonus that many days ago (none: never).
// The level.
int MakePlayer(const std::filesystem::path& dir, int level, const std::map<int, int>& stars,
               std::optional<int> bonusDaysAgo = 0);

class LobbyGame : public MapGame {
 public:
  explicit LobbyGame(const std::filesystem::path& dir) : MapGame(dir, 1, {}, false, "Lobby") {}

  // The lobby is the scene and no cover shows.
  bool LobbySettled() const;
  // Then a little more, for the panels that open on entry to slide in.
  bool StepUntilLobby(int maxFrames = 900);
  // The stage panel of the stage and its Play; whether the stage began.
  bool Play(int stage);
  // Out of moves, and the offer of more refused.
  void LoseCurrentStage();
};

// The grid's cell showing this level, when it is in view.
MapRowCellView* Cell(int level);
UIManager* UI();
// A lobby popup that is on with its panel in place.
bool Shown(const engine::GameObject* popup);

}  // namespace lobby_test

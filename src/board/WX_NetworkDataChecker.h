#pragma once
// The stage loader: finds the stage record of the stage being played and
// decodes it into the board state. What the stage's managers (moves, goals,
// star gauges, cannons, ice-cream exits) take from the record is handed back
// to the stage controller, which owns those managers.
#include <optional>
#include <string_view>

#include "app/records/StageRecords.h"

// The parts of a stage record that belong to the stage flow rather than the
// board.
struct WX_StageSettings {
  enum class Mission { Score, TargetBreak, Quota, TargetBring };

  int moves = 0;
  Mission mission = Mission::Score;
  // The score target is star_point_1; the mission target is the candy, quota
  // or ice-cream count of the mission (0 on score stages).
  int ClearScore = 0;
  int MissionTarget = 0;
  int star_point_1 = 0;
  int star_point_2 = 0;
  int star_point_3 = 0;
  int star_reward_1 = 0;
  int star_reward_2 = 0;
  int star_reward_3 = 0;
};

class WX_NetworkDataChecker {
 public:
  // Loads stage WX_GamePlayDatas::GameStageNum into the board state. Without
  // a record for that number the start is refused: a log line, nullopt, and
  // the board left as it was.
  static std::optional<WX_StageSettings> DistributeNetworkDatas();

  // The first record of the tree whose game_level is the stage number.
  static const WX_GAME* FindStageRecord(int stageNum);

  // Decodes board_data, then boardbg_data, into fresh grids.
  static void SetMapData(const WX_GAME& data);
  static void SetJubbetColor(std::string_view mapData, int posX, int posY);
  static void CheckBoarderBG(const WX_GAME& data);
  static void AddAvailableJubbet(const WX_GAME& data);
  static void SetMAGIC_JUBBET_LEVEL();
  static int CheckTimeJubbetCount();

  // The most cell codes a cell string can place.
  static constexpr int kMaxCodes = 63;
};

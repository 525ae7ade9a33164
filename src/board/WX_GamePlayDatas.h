#pragma once
// The per-stage state of the line puzzle, all static: the game-data tree, the
// stage number, the two 7x9 grids, the colour pool, obstacle counters, goal
// and result codes. Read and written on the main thread only.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/records/WOBBLIX.h"
#include "board/WX_Data_Jubbet.h"
#include "board/WX_DefType.h"

struct GameEndLogData;  // the play's statistics, owned by the stage flow

class WX_GamePlayDatas {
 public:
  static constexpr int kColumns = 7;
  static constexpr int kRows = 9;
  // Grid slot [x][y]: x the column from the left, y the row from the bottom.
  // The records live as long as the process, so a pointer to a cell never
  // dangles; only their contents change from stage to stage.
  using Grid = std::array<std::array<WX_Data_Jubbet, kRows>, kColumns>;

  static std::optional<WOBBLIX> GAMEINFOs;
  static int GameStageNum;
  static std::string Session_Key;
  static std::string MyFBID;
  static std::string GID;
  static std::string RewardCoins;
  static std::string LastGameScore;
  static int MoveCount;
  static Grid JubbetTile;
  static Grid ExternalTile;
  static int Board_Width;
  static int Board_Height;
  static int JUBBET_SIZE_X;
  static int JUBBET_SIZE_Y;
  static std::vector<WX_DefType::JUBBET_COLOR> RandomColorTable;
  static int ChameleonJubbetCount;
  static int RotatorJubbetCount;
  static int BacteriaJubbetCount;
  static int BacteriaFactoryJubbetCount;
  static int TimeBombJubbetCount;
  static int NinjaJubbetCount;
  static int BringDownCount;
  static int GhostCount;
  static int ButterFlyCount;
  static int MAGIC_JUBBET_LEVEL;
  static bool IsGamePlay;
  // 1 cleared; 0 start or game over; -1 out of moves; -2 no more matches;
  // -3 time pieces exploded; 2 left from the settings; 3 retried from them.
  static int Is_Success_GamePlay;
  static int Is_Success_ClearTypeTGTBRK;
  static int Is_Success_ClearTypeQUOTA;
  static int Is_Success_ClearTypeTGTDRP;
  static int Is_Success_ClearTypeSCORE;
  static std::shared_ptr<GameEndLogData> mGameEndLogData;
  static bool Is_Item_MaggicJubbet;
  static bool Is_Item_ExtraMoves;
  static bool Is_Item_DoublePoints;
  static bool Is_Item_BonusMoves;
  static int TimeJubbet_Limit_ScoreCount;
  static int TimeJubbet_Current_ScoreCount;
  static int TimeJubbet_Current_JubbetCount;
  static bool IsWarpHole;
  // The stage has a snowman, so the turn runs the snowman phase.
  static bool IsSnowBombStage;

  // Every field back to its first value (tests).
  static void Reset();

  // Fresh, empty grids and an empty colour pool.
  static void InitTiles();

  static bool IsValidJubbetTilePos(int posX, int posY);
  static WX_Data_Jubbet* GetJubbet(int posX, int posY);
  static void AddJubbetToList(std::vector<WX_Data_Jubbet*>& list, WX_Data_Jubbet* cell);
  // Left, right, up, down.
  static std::vector<WX_Data_Jubbet*> GetUpDownLeftRightJubbets(int posX, int posY);
  // Column by column from the lower left neighbour.
  static std::vector<WX_Data_Jubbet*> GetAroundJubbetTiles(int posX, int posY);
  static std::vector<WX_Data_Jubbet*> GetTypeOfJubbetTiles(WX_DefType::JUBBET_TYPE jubbetType);
  // The cells of that type, column by column from the bottom.
  static std::vector<Data_JubbetPos> PositionsOf(WX_DefType::JUBBET_TYPE jubbetType);
  // The four neighbours inside the grid: right, left, up, down.
  static std::vector<Data_JubbetPos> Neighbours4(int posX, int posY);
  // The neighbours of type `ofType` that a clear of cell (x, y) hits: only a
  // piece cleared itself (not reached by a beam) of the kinds that hit around
  // them, or of type `alsoKind`.
  static std::vector<Data_JubbetPos> HitNeighbours(int posX, int posY, WX_DefType::JUBBET_TYPE ofType,
                                                   WX_DefType::JUBBET_TYPE alsoKind = WX_DefType::JUBBET_TYPE::EMPTY_1);

  static bool IsNormalJubbet(int posX, int posY);
  static bool IsNormalJubbet(WX_DefType::JUBBET_TYPE jubbetType);
  static bool IsNormalColor(int posX, int posY);
  static bool IsNormalColor(WX_DefType::JUBBET_COLOR jubbetColor);

  // The value of the first game option of that name; "" when there is none.
  static std::string GetOptionDataStr(const std::string& dataType);
  // The option read as a decimal integer; 1 when missing or not a number.
  static int GetOptionDataInt(const std::string& dataType);
};

class CheckJubbet {
 public:
  static bool IsAnimatableJubbet(WX_DefType::JUBBET_TYPE jubbetType);
  static bool IsDestroyableJubbet(WX_DefType::JUBBET_TYPE jubbetType);
  // The cleared pieces whose clear hits the blockers beside them.
  static bool HitsAround(WX_DefType::JUBBET_TYPE jubbetType);
  static bool IsSpecialJubbet() { return false; }
};

#pragma once
// The clearing engine's board rules as plain functions over cell records:
// what a cleared cell scores and shows, what it becomes after its hit pass,
// which cells a beam collects and where it stops, and when a drawn line
// earns a magic ball. The routines only sequence these in time.
#include <functional>
#include <string_view>
#include <vector>

#include "board/WX_Data_Jubbet.h"
#include "board/WX_DefType.h"

// The engine-wide clearing mode. Cannon is never set: cannon clears run in
// Normal.
enum class DestroyExTypeDef : int { Normal = 0, MagicHammer = 1, MagicWand = 2, Cannon = 3 };

struct WX_ClearingRules {
  using JT = WX_DefType::JUBBET_TYPE;
  using JC = WX_DefType::JUBBET_COLOR;
  using JM = WX_DefType::JUBBET_MAGIC;
  using TC = WX_DefType::TARGET_CHOCOLATE;

  // The three strengths of a mold and of a shielded candy.
  static bool IsMold(JT type);
  static bool IsShield(JT type);

  // Points of the k-th chain piece (k from 0) of one scoring chain.
  static int ChainPoints(int k, int doublePoint);
  // A plain line of n pieces, scored as one chain.
  static int LineScore(int n, int doublePoint);

  // How a cleared cell scores in the clearing routine.
  enum class CellScore { Magic200, Beam50, Chain, None };
  static CellScore ScoreOf(const WX_Data_Jubbet& cell, DestroyExTypeDef mode, TC under);

  // What the routine shows and marks when it reaches a cell.
  enum class CellBurst {
    MeltIce,  // the ice overlay cracks; the piece stays visible
    None,     // the cell's own rules decide what it becomes
    Candy,    // a sound and a rainbow burst; the candy is not hidden here
    Piece,    // sound, burst, score label, piece hidden and marked
  };
  static CellBurst BurstOf(JT type, DestroyExTypeDef mode, TC under);

  // A start point reached by a beam of its own direction fires across.
  static JM TurnStartPoint(JM registered, JM lineKind);

  // The types a beam collects; every other type is passed over.
  static bool JoinsLine(JT type);

  // Whether a beam stops at this cheese. A bitten cheese right beside a start
  // point of an ordinary clear lets the beam through.
  static bool CheeseStopsLine(const WX_Data_Jubbet& cheese, bool besideStart, DestroyExTypeDef mode,
                              WX_DefType::DESTROY_TYPE startDestroyType);

  // One side of a beam from (x0, y0) stepping by (dx, dy) to the edge: the
  // cells it collects, each marked as reached by a beam. `onPass` runs for
  // every cell of the side, collected or not, after its collection test.
  // `start` is read live: once it has been reset, no cell is looked at.
  static std::vector<WX_Data_Jubbet*> CollectSide(const WX_Data_Jubbet& start, int x0, int y0, int dx, int dy,
                                                  DestroyExTypeDef mode, const std::function<void(int, int)>& onPass);

  // What a cell becomes at the end of its hit pass, by its type then.
  enum class AfterPass { MeltIce, Keep, Plain, TearWeb, Reset };
  static AfterPass AfterPassOf(JT type);

  // A plain piece of one of the six line colours without magic.
  static bool IsBallTarget(const WX_Data_Jubbet& cell);
  // Line length at which the next ball is earned with `level` balls already
  // earned by this line: 7, 12, 15, 18, ...; 0 for a negative level.
  static int BallThreshold(int level, int first = 7, int second = 5, int later = 3);
  static bool EarnsBall(int level, int lineLength, int first = 7, int second = 5, int later = 3);

  // The magic a ball or a second stripe gives: a plain piece takes
  // horizontal (draw 0) or vertical (draw 1); a striped piece becomes cross.
  static JM NextMagicKind(JM current, int draw01);

  // The four neighbours inside the grid: right, left, up, down.
  static std::vector<Data_JubbetPos> Neighbours4(int x, int y);

  static bool HasChocolate(TC level) { return level != TC::NORMAL; }
  static TC ChocolateAt(int x, int y);

  // The explosion's animation state for a colour; empty for none.
  static std::string_view ExplosionState(JC colour, JT type);
};

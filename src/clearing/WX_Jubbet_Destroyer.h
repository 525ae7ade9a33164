#pragma once
// The clearing engine: takes a list of board cells and clears them one after
// another, each with its score, its burst, the beam it fires when it is a
// start point, and its hit-and-reset pass. Lines, boosters, creatures and
// beams all clear through Destroy_Jubbets_Coroutine; several run at once,
// and the one that ends last hands the board back to the turn routine.
#include <memory>
#include <string_view>
#include <vector>

#include "board/WX_Data_Jubbet.h"
#include "board/WX_DefType.h"
#include "clearing/WX_ClearingNeighbours.h"
#include "clearing/WX_ClearingRules.h"
#include "platform/core/Component.h"

namespace engine {
class GameObject;
}

class WX_Jubbet_Destroyer : public engine::Component {
 public:
  using JM = WX_DefType::JUBBET_MAGIC;
  // The caller's list object: the routine empties it when it ends.
  using JubbetList = std::shared_ptr<std::vector<WX_Data_Jubbet*>>;
  static JubbetList MakeList(std::vector<WX_Data_Jubbet*> cells = {});

  static constexpr std::string_view kMoveId = "Destroy_Jubbets";
  static constexpr float kCellPause = 0.05f;
  static constexpr float kBeamPause = 0.15f;
  static constexpr float kWandButterfly = 0.6f;

  // The clearing mode, one for every routine alive; the turn's end sets it
  // back to Normal.
  DestroyExTypeDef DestroyExType = DestroyExTypeDef::Normal;

  // Where a broken candy flies to.
  engine::GameObject* GoalPos = nullptr;
  engine::GameObject* GoalPos_Port = nullptr;
  engine::GameObject* GoalPos_Land = nullptr;

  // Hands over the scene's managers; every one is needed.
  void Join(const WX_ClearingJoin& join);

  // The stage's managers, as Join set them.
  WX_Jubbet_Mover* mWX_Jubbet_Mover = nullptr;
  WX_GameJubbetSetter* mSetter = nullptr;
  WX_BoardLessons* mLessons = nullptr;
  WX_ClearingStage* mStage = nullptr;
  WX_ScoreChain* mScore = nullptr;
  WX_GamePlay_EffectManager* mEffectManager = nullptr;
  WX_MagicJubbetManager* mMagicJubbetManager = nullptr;
  WX_ThrowAnimManager* mThrowAnimManager = nullptr;
  WX_GamePlay_ChocolateManager* mChocolateManager = nullptr;
  WX_GamePlay_PumpkinManager* mPumpkinManager = nullptr;
  WX_GamePlay_InkManager* mInkManager = nullptr;
  WX_GamePlay_SnowManager* mSnowManager = nullptr;
  WX_GamePlay_CheeseManager* mCheeseManager = nullptr;
  WX_GamePlay_SpiderManager* mBoardSpiderManager = nullptr;
  SpiderManager* mSpiderManager = nullptr;
  GhostManager* mGhostManager = nullptr;
  ButterFlyManager* mButterFlyManager = nullptr;
  SnowBombManager* mSnowBombManager = nullptr;

  void Managed_Start() { DestroyExType = DestroyExTypeDef::Normal; }
  void BroadcastMessage_ChangeOrientation() { GoalPos = GoalPos_Port; }

  // Entries: each sets its mode, clears the turn's done flag and starts one
  // clearing routine; they return at once.
  void Destroy_Jubbets(JubbetList dragJubbetList);
  void Destroy_Jubbet_ForHammer(JubbetList dragJubbetList);
  void Destroy_Jubbet_ForWand(JubbetList dragJubbetList);
  void Destroy_ForCannon(JubbetList dragJubbetList);
  // The end-of-stage clear of every magic piece; keeps the mode.
  void Destroy_MagicJubbets();

  engine::Routine Destroy_Jubbets_Coroutine(JubbetList dragJubbetList, float time, JM destroyMagicType);

  // Beams: collect both sides of the start point's row or column and start a
  // clearing routine for each; end one frame after they start.
  engine::Routine DestroyHorizontal(WX_Data_Jubbet* jubbetData, JM destroyMagicType);
  engine::Routine DestroyVertical(WX_Data_Jubbet* jubbetData, JM destroyMagicType);
  // A blocker a beam passes over acts.
  void CheckMagicJubbetLine(int posX, int posY);

  // The hit-and-reset pass of one cell and its fifteen rules.
  engine::Routine CheckRuleAndResetJubbetData(int posX, int posY);
  engine::Routine CheckJubbetRule(int posX, int posY);
  // Empties the cell and gives its piece back to the pool.
  void ResetJubbetData(int posX, int posY);
  // One hit on the chocolate under the cell (every layer under a hammer).
  void CheckDestroyChocolate(int posX, int posY);
  void DestroyMagicJubbetSrc(int posX, int posY) { CheckDestroyChocolate(posX, posY); }

  void CheckTimeJubbet(int posX, int posY);
  void CheckAround_Mold(int posX, int posY);
  void CheckPumpkin(int posX, int posY);
  void CheckInk(int posX, int posY);
  void CheckSnow(int posX, int posY);
  void CheckSnowIce(int posX, int posY);
  void CheckSpiderWeb(int /*posX*/, int /*posY*/) {}
  void ProcessSpider(int posX, int posY);
  void CheckBacteria(int posX, int posY);
  void CheckAround_Target(int posX, int posY);
  void CheckCheese(int posX, int posY);
  void CheckGhost(int posX, int posY);
  void CheckSnowBomb(int posX, int posY);
  engine::Routine CheckButterFry(int posX, int posY);

  // +N (50 or 200) times the double-point factor, with its label over the
  // cell; the points added.
  int Award(int posX, int posY, int base);

 private:
  void Launch(JubbetList list, float time);
  bool Hammer() const { return DestroyExType == DestroyExTypeDef::MagicHammer; }
  int ScoreCell(WX_Data_Jubbet& cell);
  void BurstCell(WX_Data_Jubbet& cell, int points);
  void Explode(int posX, int posY, WX_DefType::JUBBET_COLOR colour);
  void HideAndMark(WX_Data_Jubbet& cell);
  void SetRights(int posX, int posY);
  void MakePlain(int posX, int posY);
  void Relook(int posX, int posY);
  // The hammer takes away the piece that was under ice or a web.
  void RemoveStruckPiece(int posX, int posY, bool hitChocolate);
  void BreakTarget(int posX, int posY);
  void LowerShield(int posX, int posY);
  void LineSides(WX_Data_Jubbet* start, int dx, int dy, JM destroyMagicType);
};

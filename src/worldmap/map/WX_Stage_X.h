#pragma once
// One stage node of a chapter: its number on a ball that tells the mission,
// the stars won there, and a tap that opens the stage popup. Locked, frontier
// or cleared follows from the player's level, the first-clear flag and the
// first closed gate. Beside it the first-clear step and the player's marker.
#include <functional>
#include <string>

#include "economy/popups/WX_CallBackDelegate.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"
#include "worldmap/map/WX_MapRules.h"

struct WX_GAME;

class WX_Stage_X : public engine::Component {
 public:
  enum class LevelBallType { grey = 0, score = 1, collect = 3, bringdown = 5, chocolate = 9 };
  static const char* BallName(int missionCode);

  engine::ComponentRef<engine::TextMesh> mLevelText;
  engine::ComponentRef<engine::Sprite> mLevelBallSprite;
  engine::ObjectRef mStars[3];
  engine::Vec3 mStarPosition[3];
  static constexpr float StarScale = 0.8f;
  int starCount = 0;

  int Level() const { return mLevel; }
  void SetLevel(int level);
  bool IsDisabledStage() const { return mIsDisabledStage; }

  void ManagedStart();
  virtual void Init();
  void InitStarPosition();
  void RefreshStage();
  void SetLevelText();
  void SetLevelBall();
  void SetLevelBallSprite(int stageNum, const WX_GAME* data, int gameLevel);
  void SetStars();
  int GetStarCount() const { return starCount; }
  void AdjustStarObject(int count);
  void AllStarsOff();
  void ClickStage();
  // A tap on stage 2 during its map lesson.
  void TutorialLogic();

  // The ball's sprite name as shown ("levelball_score", ...).
  std::string BallSprite() const;

  // L, C and the gate wait as the map sees them now.
  static WX_MapRules::NodeState StateNow(int stage);

 private:
  int mLevel = 0;
  bool mIsDisabledStage = true;
};

// The player's marker: a spot under the node and an arrow above it.
class WX_StartingPointChecker : public engine::Component {
 public:
  engine::ObjectRef UserSpot;
  engine::ObjectRef UserArrow;
  static constexpr float SpotBelow = 28.1869f;
  static constexpr float ArrowAbove = 90.3131f;

  void Managed_Start() { SetStartingPoint(); }
  void SetStartingPoint();
  void BroadcastMessage_ChangeOrientation() { SetStartingPoint(); }
};

// The first-clear step: the cleared node's stars, the next node open, the
// marker moved, two sounds; the callback one frame later.
class WX_StageManager : public engine::Component {
 public:
  engine::ComponentRef<WX_StartingPointChecker> mWX_StartingPointChecker;
  void MoveNextStage(WX_CallBackDelegate callback);

 private:
  engine::Routine MoveNextStage_Coroutine();
  WX_CallBackDelegate mWX_CallBackDelegate;
};

// Lays out the panel that carries the strip (always portrait).
class PanelStageAnchor : public engine::Component {
 public:
  void BroadcastMessage_ChangeOrientation() { gameObject()->SetLocalScale({1, 1, 1}); }
};

#pragma once
// The stage score: the clearing engine adds to its chain (WX_ScoreChain),
// and every change is written into the two score labels with thousands
// commas and drives both star gauges. On the object "GameScoreManager".
#include "clearing/WX_ScoreChain.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/TextMesh.h"

class WX_GameClearManager;
class WX_ScoreBox;
class WX_ScoreBox_Land;

class WX_GameScoreManager : public engine::Component {
 public:
  static constexpr const char* ObjectName = "GameScoreManager";

  // What the clearing engine scores through (its mScore).
  WX_ScoreChain mChain;
  int startPoint_1 = 0, startPoint_2 = 0, startPoint_3 = 0;
  engine::ComponentRef<engine::TextMesh> Label_Score_Count, Label_Score_Count_Land;
  WX_GameClearManager* mGameClearManager = nullptr;
  WX_ScoreBox* mWX_ScoreBox = nullptr;
  WX_ScoreBox_Land* mWX_ScoreBox_Land = nullptr;

  void Awake() override;

  double CurrentScore() const { return mChain.Score; }
  // The debug clears set the score straight; labels and gauges follow.
  void SetCurrentScore(double score);
  int DoublePoint() const { return mChain.DoublePoint; }
  void SetDoublePoint(int factor) { mChain.DoublePoint = factor; }

  void StartAddScore() { mChain.StartAddScore(); }
  int AddScore() { return mChain.AddScore(); }
  int AddScore200_Jubbet() { return mChain.AddScore200_Jubbet(); }
  int AddScore1000_Jubbet() { return mChain.AddScore1000_Jubbet(); }
  int AddScore50_Jubbet() { return mChain.AddScore50_Jubbet(); }
  int AddScore_MagicJubbet() { return mChain.AddScore_MagicJubbet(); }
  int AddScore_MagicJubbetDestroy() { return mChain.AddScore50_Jubbet(); }
  void EndAddScore() { mChain.EndAddScore(); }

  // Score 0 and the current stage's star points from its record.
  void Managed_Start();
  void ResetScore();
  int GetFlowrCountOfScore() const;
  void RefreshLabel();

 private:
  void ScoreChanged();
};

#pragma once
// The list lobby's stage panel and its two result panels: the stage panel
// shows a level's stars and mission lines and plays it; the success panel
// shows the cleared stage's stars, score and coins and goes on to the next
// level; the failed panel says why the stage was lost, marks each mission
// line met or missed and offers the stage again.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/toolkit/ui/Button.h"
#include "platform/toolkit/ui/Image.h"
#include "platform/toolkit/ui/Text.h"

// A row of star images: the first count of them shown.
class StageStar : public engine::Component {
 public:
  std::vector<engine::ComponentRef<engine::ui::Image>> arrStar;
  void SetStage(int stageNum);
};

// One mission line: the goal's icon, its count and a met or missed mark.
class MissionConditionItem : public engine::Component {
 public:
  engine::ComponentRef<engine::ui::Image> _imgStar, _imgCandy, _imgChocolate, _imgIcecream;
  engine::ComponentRef<engine::ui::Text> _textCount;
  engine::ComponentRef<engine::ui::Image> _imgSuccess, _imgFailed;

  void Awake() override;
  // condition: the mission code; "3", "9" and "5" are the candies,
  // chocolates and ice creams (count in two digits at least), any other the
  // score (the count as it is).
  void SetValue(const std::string& condition, int count);
  void SetSuccess(bool success);
};

// The mission lines of a stage, made anew from the line template each time.
class MissionCondition : public engine::Component {
 public:
  static constexpr float LineHeight = 64;

  std::function<engine::GameObject*(engine::GameObject* parent)> _prefabItem;

  // With isResult the lines carry the marks of the stage just lost.
  virtual void SetStage(int stageNum, bool isResult);
  void RemoveAllItem();
  // The lines shown, in order.
  std::vector<MissionConditionItem*> Items() const;

 private:
  MissionConditionItem* AddItem();
  std::vector<engine::ComponentRef<MissionConditionItem>> items_;
};

class RankAndStage : public engine::Component {
 public:
  engine::ComponentRef<MissionCondition> _missionCondition;
  engine::ComponentRef<StageStar> _stageStar;
  engine::ComponentRef<engine::ui::Text> _textLevel;
  engine::ComponentRef<engine::ui::Button> _buttonPlay;
  int _selectStageNum = 1;

  void SetStage(int stageNum);
  void OnClickPlay();
  void Start() override;

 private:
  engine::Subscription play_;
};

// The ball a result panel shows the level's number in: the goal picture of
// the stage just played (score, candies, ice creams or chocolates), as its
// cell in the grid has it.
class StageGoalBall : public engine::Component {
 public:
  engine::ComponentRef<engine::ui::Image> _imgBall;
  void OnEnable() override;
  // "worldmap/levelball_collect" for a candy stage; the score ball for a
  // stage without a known mission.
  static std::string SpriteOf(int stageNum);
};

class LevelSuccess : public engine::Component {
 public:
  engine::ComponentRef<StageStar> _stageStar;
  engine::ComponentRef<engine::ui::Text> _textLevel, _textScore, _textCoin;
  engine::ComponentRef<engine::ui::Button> _buttonOK;

  void OnEnable() override;
  void Start() override;
  void OnPressOK();

 private:
  int stage_ = 0;
  engine::Subscription ok_;
};

class LevelFailed : public engine::Component {
 public:
  engine::ComponentRef<MissionCondition> _missionCondition;
  engine::ComponentRef<engine::ui::Text> _textLevel, _textDesc;
  engine::ComponentRef<engine::ui::Button> _buttonPlay;

  // The reason shown for a result code; null leaves the text as it was.
  static const char* Reason(int resultCode);

  void OnEnable() override;
  void Start() override;

 private:
  engine::Subscription play_;
};

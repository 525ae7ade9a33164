#pragma once
// The list lobby's level grid: a recycling scroll list whose rows hold four
// level cells each. A cell shows its level, the mission's icon (grey while
// the level cannot be played), a lock and the stars earned; tapping a
// playable cell opens the lobby's stage panel.
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/toolkit/RecyclingList.h"
#include "platform/toolkit/ui/Button.h"
#include "platform/toolkit/ui/Image.h"
#include "platform/toolkit/ui/Text.h"

// What a cell of a level that has a stage shows.
struct LobbyCellLook {
  // The mission icon by its ball type (WX_Stage_X::LevelBallType); none for
  // a mission without one.
  std::optional<int> icon;
  bool locked = false;
  // 1 to 3 switch that star display on; 0 shows none.
  int stars = 0;

  static LobbyCellLook Of(std::optional<int> missionCode, bool playable, int starCount);
  bool operator==(const LobbyCellLook&) const = default;
};

class MapRowCellView : public engine::Component {
 public:
  engine::ObjectRef continer;
  engine::ComponentRef<engine::ui::Button> btnPlay;
  engine::ComponentRef<engine::ui::Text> textLevel;
  engine::ComponentRef<engine::ui::Image> img_type_grey, img_type_score, img_type_collect, img_type_bringdown,
      img_type_chocolate;
  engine::ObjectRef arrGoStar[3];
  engine::ObjectRef imgLock;
  int Level = 0;

  void SetData(int level);
  void InvalidView();
  void OnPressPlay();

  void Start() override;
  void OnEnable() override;

 private:
  engine::ComponentRef<engine::ui::Image>* Icon(int ballType);
  engine::Subscription click_;
};

class MapCellView : public engine::Component {
 public:
  std::vector<engine::ComponentRef<MapRowCellView>> _rowCellViews;

  void Awake() override;
  void SetData(int startingIndex);
};

class MapScrollerController : public engine::Component, public engine::RecyclingListSource {
 public:
  static constexpr float RowHeight = 170;

  engine::ComponentRef<engine::RecyclingList> scroller;
  // The row template.
  std::function<engine::GameObject*(engine::GameObject* parent)> cellViewPrefab;
  int numberOfCellsPerRow = 4;

  void Start() override;
  void JumpLastLevel();
  void JumpToDataLevel(int level);

  int GetNumberOfCells(engine::RecyclingList& list) override;
  float GetCellViewSize(engine::RecyclingList& list, int dataIndex) override;
  engine::GameObject* GetCellView(engine::RecyclingList& list, int dataIndex, int cellIndex) override;

 private:
  engine::Routine JumpNextFrame(int row);
};

#pragma once
// Scrolling the world map: drags move the strip panel one to one past a
// 40-unit dead zone, a released drag springs on by its last step, chapters
// load near the window's edges, and the strip returns to its home chapter.
// The touch lock lives here too: while any holder name is listed (an open
// popup, the navigator, the entry queue) the strip does not drag and the
// stage nodes ignore taps.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/time/Tween.h"
#include "platform/toolkit/DragSurface.h"

class WorldMapLoader;

class WX_ChapterMover : public engine::Component {
 public:
  enum class MoveDirection { None = 0, Up = 1, Down = 2 };

  engine::ObjectRef Panel_Stage_Transform;
  engine::ObjectRef HomeButtonObject;
  engine::ComponentRef<WorldMapLoader> mWorldMapLoader;

  static inline std::vector<std::string> touchIDList;
  static void AddTouch(const std::string& name) { touchIDList.push_back(name); }
  static void RemoveTouch(const std::string& name);
  static bool IsTouch() { return !touchIDList.empty(); }
  static void Reset() { touchIDList.clear(); }

  // The chapter of the last started stage (-1: none); the stage start writes it.
  static int& LastPalyedChapter();

  static constexpr float mapSizeY = 609;
  static constexpr float mMinDragDistance = 40;
  static constexpr float mMinDragMiliseconds = 100;
  static constexpr float SpringSeconds = 0.3f;

  void OnBeginDrag(const engine::DragEvent& e);
  void OnDrag(const engine::DragEvent& e);
  void OnEndDrag(const engine::DragEvent& e);

  void MoveHome();
  void MoveHome_Force(int level_zone);
  void MoveChapter(int chapter);
  // Springs the strip to centre the chapter when it is loaded (rebuilds the
  // window around it otherwise).
  void ShowChapter(int chapter);
  int GetCenteredChapter() const;
  void CheckFirstShowHome();
  void ShowHomeButton();
  void HideHomeButton();
  void BroadcastMessage_ChangeOrientation() { MoveHome(); }

  float PanelY() const;
  bool Springing() const { return engine::Tween::IsRunning(hotTweener); }

  void Start() override;

 private:
  void SpringMapEnd(float y);
  void TweenComplete();
  void MapLoading(MoveDirection type);

  engine::TweenHandle hotTweener;
  bool isFirstTouch = false;
  float dragStartPosY = 0;
  float dragDistanceY = 0;
  float prevpos = 0;
  float gab = 0;
  MoveDirection mMapLoading = MoveDirection::None;
  float mDragStartTime = 0;
};

// Passes the map surface's drags to the mover while the map is the scene.
class WorldMapDragManager : public engine::DragSurface {
 public:
  engine::ComponentRef<WX_ChapterMover> ChapterMoverScript;
  void OnBeginDrag(const engine::DragEvent& e) override;
  void OnDrag(const engine::DragEvent& e) override;
  void OnEndDrag(const engine::DragEvent& e) override;
};

class WX_WorldMap_BT_Home : public engine::Component {
 public:
  engine::ComponentRef<WX_ChapterMover> mWX_ChapterMover;
  void Click_Button();
};

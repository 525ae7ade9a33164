#pragma once
// The window of at most eight chapter objects on the strip panel: a full
// rebuild around one chapter, one more chapter beyond an edge (reusing the
// farthest object), and the chapter component that numbers its ten stage
// nodes and sets its picture.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "worldmap/map/WX_ChapterMover.h"
#include "worldmap/map/WX_MapRules.h"

class WorldMapLoader : public engine::Component {
 public:
  using LoadMapCompleteDelegate = std::function<void()>;

  engine::ObjectRef Panel_Stage;
  int CurrentMinStage = 10000;
  int CurrentMaxStage = 0;
  bool isLoading = false;
  engine::ObjectRef CenterMapTrans;
  static constexpr float MapSize = 609;

  static int MinChapter() { return 1; }
  static int MaxChpater();
  static int CorrectChapter(int chapter);
  static bool CheckValidChapter(int chapter);

  void Managed_Start(LoadMapCompleteDelegate completion);
  void AdjustMap(int chapter, LoadMapCompleteDelegate completion);
  void LoadMap(int edge, LoadMapCompleteDelegate completion, WX_ChapterMover::MoveDirection direction);
  engine::GameObject* FindChapterObject(int chapter) const;
  // Chapter numbers of the window, ascending.
  const std::vector<int>& LoadedChapters() const { return mWindow.chapters; }
  int LoadedCount() const { return static_cast<int>(mChapterObjectList.size()); }

 private:
  void ResetChapterObjectList();
  void CheckFindInsert(int chapter);
  engine::GameObject* GetChapterObject(int chapter);
  void SetMapInfo(engine::GameObject* obj, int chapter);
  void LoadMapEndProcess();

  LoadMapCompleteDelegate mLoadMapCompleteDelegate;
  std::vector<engine::ObjectRef> mChapterObjectList;
  WX_MapRules::ChapterWindow mWindow;
};

class Keybox;

class ChapterManager : public engine::Component {
 public:
  static constexpr int mLevelCountInOneChapter = 10;
  static constexpr int mBackGroundCount = 28;

  int ChapterNum() const { return mChapterNum; }
  void SetChapterNum(int chapter);
  virtual void Init();
  static std::string GetImagePath(int chapterNum);
  // The chapter's three star boxes, numbered by the chapter they show.
  engine::ComponentRef<Keybox> mKeyBoxes[3];
  void SetLastBackGroundSprite();

 private:
  void GenerateBackGroundObject(engine::Vec3 localPosition, int picture);
  void LastBackGroundObjectOff();

  engine::ObjectRef mLevelObjects[mLevelCountInOneChapter];
  int mChapterNum = 1;
};

class ChapterOdd : public ChapterManager {};
class ChapterEven : public ChapterManager {};

#pragma once
// The chapter navigator: a side panel over a dimmed map listing every chapter
// as a button (number, picture, stars out of 30, a lock on chapters not open
// yet, friends there). An open chapter's button jumps the map to it. The
// panel holds the map's touch lock ("WorldMapNave") while it is open.
#include <functional>
#include <map>
#include <unordered_set>
#include <string>
#include <vector>

#include "platform/core/input/BoxCollider.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/ScrollArea.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"
#include "social/WX_BufferManager.h"

class WX_ChapterMover;

class WorldMapNavigatorManager : public engine::Component {
 public:
  using OnCloseNavigatorDelegate = std::function<void()>;
  static constexpr const char* LockName = "WorldMapNave";

  engine::ObjectRef TransNaviMain;
  engine::ComponentRef<engine::Sprite> SpriteBalckScreen;
  engine::ComponentRef<engine::Sprite> SpriteBackGround, SpriteInnerBackGround;
  engine::ComponentRef<engine::TextMesh> TotalStarPoint;
  engine::ObjectRef UIMaskButtom;
  engine::ComponentRef<engine::BoxCollider> NaviBoxCollider;
  engine::ComponentRef<WX_ChapterMover> mChapterMover;
  // The tab's arrow: it points the way the panel will go.
  engine::ObjectRef ButtonArrow;
  static constexpr float mArrowOpen = 180;
  static constexpr float mArrowClose = 0;

  static constexpr engine::Vec3 mPosOpen{-275, 0, 0};
  static constexpr engine::Vec3 mPosClose{0, 0, 0};
  static constexpr float mMoveTime = 0.3f;
  static constexpr float mAlphaMax = 0.39f;
  static constexpr float mAlphaMin = 0;
  static constexpr float mInnerBackGroundGab = 130;
  static constexpr float mGabWithInnerAndButtomMask = 140;
  float alphaValue = 0;

  bool IsOpened() const { return mIsOpened; }
  bool IsMoving() const { return mIsMoving; }
  // The dimmer is on only while the panel is open.
  bool DimmerOn() const;

  virtual void Init();
  void SetTotalStarCount();
  void SetNavigatorSize();
  void OnClickButtonNaviOnOff();
  void OnClickButtonHome();
  void BroadcastMessage_ChangeOrientation() { SetNavigatorSize(); }
  void Start() override;

 private:
  void SetDimmerOn(bool on);
  void AdjustNaviPos();
  void NaviMove(engine::Vec3 moveTo, float alphaTo);
  void OnMoveComplete();

  OnCloseNavigatorDelegate mOnCloseNavigatorDelegate;
  bool mIsMoving = false;
  bool mIsOpened = false;
};

class ChapterNaviButton : public engine::Component {
 public:
  static constexpr int mBackGroundCount = 28;
  static constexpr int mChapterStarMax = 30;
  static constexpr int mMaxFriendShowCount = 5;
  static constexpr float FriendPictureScale = 0.56f;

  engine::ComponentRef<engine::TextMesh> TextStarPoint, TextChapter, TextFriendCount;
  engine::ObjectRef Blocker, ChapterLcok, StarPoint, FriendsInfoSet;
  engine::ComponentRef<engine::Sprite> SpriteChapterBG;
  engine::ComponentRef<engine::BoxCollider> ButtonCollider;
  engine::ComponentRef<WX_ChapterMover> mChapterMover;
  engine::ObjectRef HomeButtonObject;
  engine::ComponentRef<WX_BufferManager> mWX_BufferManager;

  int ChapterNum() const { return mChapterNum; }
  void SetChapterNum(int n);
  int FriendCount() const { return mFriendCount; }
  // The user ids of the friends in the chapter.
  void SetFriendsList(std::vector<std::string> list);
  // A friend's picture from the cache, placed below the ones before.
  void SetImg(std::optional<WX_Texture> texture);
  void AdjustButton();
  bool IsOpendChapter() const;
  void MoveWorldMapToChapter();

 private:
  void AdjustFriendsInfo();
  int mChapterNum = 0;
  int mFriendOrder = 0;
  int mFriendCount = 0;
  std::vector<std::string> mFriendsList;
};

class WorldMapNavigatorList : public engine::Component {
 public:
  using NaviListLoadEndDelegate = std::function<void()>;
  static constexpr float mScrollAreaGab = 27;

  engine::ComponentRef<engine::ScrollArea> ScrollableArea;
  engine::ComponentRef<engine::ListLayout> Layout;
  // Makes one entry under the list's content (the scene's template).
  std::function<ChapterNaviButton*(engine::GameObject* parent)> prefabItem;
  static constexpr float ItemLength = 150;

  static inline bool mIsFristStart = true;
  static void Reset() { mIsFristStart = true; }

  void ManagedStart(NaviListLoadEndDelegate naviListLoadEndDelegate);
  void AdjustNavigationChapter(int chapter);
  ChapterNaviButton* Button(int chapter) const;
  void SetNaviScrollSize();

 private:
  engine::Routine LoadMapCoroutineOnStart();
  void CheckFindInsert(int chapter);
  void RunLoadEnd();

  std::map<int, engine::ComponentRef<ChapterNaviButton>> mChapterObjectDictionary;
  // The user ids by chapter: a button needs no more, and thousands of
  // friends are not copied whole.
  std::map<int, std::vector<std::string>> mFriendsDictionary;
  std::unordered_set<std::string> mFriendsAdded;  // "chapter:uid" of each friend in the dictionary
  NaviListLoadEndDelegate mNaviListLoadEndDelegate;
};

// The entry queue's run with popups that record what they were asked to
// show and hold their closed callbacks: skipped entries, a refused second
// start, a popup handed over, the gate's free open during a run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/WX_SceneManager.h"
#include "board/WX_GamePlayDatas.h"
#include "economy/popups/PopupBase.h"
#include "platform/core/HeadlessEngine.h"
#include "stage/WX_GameClearManager.h"
#include "worldmap/map/WX_ChapterMover.h"
#include "worldmap/map/WX_WorldMap_StartPoint.h"

namespace {

using P = WX_MapRules::DefShowPopUp;

class FakePopups : public WX_MapEntryPopups {
 public:
  std::vector<std::string> shown;
  WX_CallBackDelegate next;
  bool keyFlagsFirst = false;
  void RaiseKeyFlags() override {
    shown.push_back("keys");
    if (keyFlagsFirst) WX_WorldMap_StartPoint::IsKeyReceived = true;
  }
  bool Show(P entry, WX_CallBackDelegate n) override {
    // This map has no new-stages notice: the queue goes past it.
    if (entry == P::NewStageUpdate) return false;
    shown.push_back(WX_MapRules::Name(entry));
    next = std::move(n);
    return true;
  }
  void SendLogs() override { shown.push_back("SendLogs"); }
  void Close() {
    auto n = std::move(next);
    next = nullptr;
    if (n) n();
  }
};

class EntryQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WX_WorldMap_StartPoint::Reset();
    WX_StageResult::Reset();
    WX_ChapterMover::Reset();
    WX_GamePlayDatas::Reset();
    queue = engine::GameObject::Create("WorldMap_StartPoint")->AddComponent<WX_WorldMap_StartPoint>();
    queue->SetPopups(&popups);
    eng.Start();
  }
  void TearDown() override {
    WX_SceneManager::Reset();
    WX_StageResult::Reset();
    WX_WorldMap_StartPoint::Reset();
    WX_ChapterMover::Reset();
  }
  void AfterStage(int result) {
    WX_SceneManager::BeforeSceneName = "GamePlay";
    WX_GamePlayDatas::IsGamePlay = true;
    WX_GamePlayDatas::Is_Success_GamePlay = result;
  }

  engine::test::HeadlessEngine eng;
  FakePopups popups;
  WX_WorldMap_StartPoint* queue = nullptr;
};

TEST_F(EntryQueueTest, KeyFlagsAreRaisedBeforeTheBuildAndOneRunAtATime) {
  AfterStage(1);
  WX_StageResult::IsClearStage = true;
  popups.keyFlagsFirst = true;
  queue->Managed_Start();
  EXPECT_TRUE(WX_ChapterMover::IsTouch());  // the map holds still until the build
  eng.RunSeconds(0.25f);
  EXPECT_EQ(popups.shown, (std::vector<std::string>{"keys", "StageSuccess"}));
  EXPECT_EQ(queue->Pending(), (std::vector<P>{P::KeyReceive, P::FirstGameClear, P::SendLogs}));
  queue->Managed_Start();  // refused: the run goes on as it was
  eng.RunSeconds(0.25f);
  EXPECT_EQ(queue->Pending(), (std::vector<P>{P::KeyReceive, P::FirstGameClear, P::SendLogs}));
  popups.Close();
  popups.Close();
  popups.Close();
  EXPECT_EQ(popups.shown, (std::vector<std::string>{"keys", "StageSuccess", "KeyReceive", "FirstGameClear", "SendLogs"}));
  EXPECT_FALSE(queue->Running());
  EXPECT_FALSE(WX_ChapterMover::IsTouch());
}

TEST_F(EntryQueueTest, EntriesWithNothingToShowAreSkippedAndAHandedPopupGoesBeforeTheLogs) {
  WX_SceneManager::BeforeSceneName = "Loader";
  auto* go = engine::GameObject::Create("Popup_Handed");
  auto* handed = go->AddComponent<PopupBase>();
  handed->Switch = engine::GameObject::Create("Switch", go);
  queue->Managed_Start();
  eng.RunSeconds(0.25f);
  // NewStageUpdate had nothing to show: straight on to the end of the run.
  EXPECT_EQ(popups.shown, (std::vector<std::string>{"keys", "SendLogs"}));
  // No run: a handed popup shows at once, and its close ends that run.
  queue->AddShowPopupList(*handed);
  EXPECT_TRUE(handed->IsOn());
  handed->ClosePopup();
  EXPECT_FALSE(queue->Running());
  EXPECT_EQ(popups.shown.back(), "SendLogs");
}

TEST_F(EntryQueueTest, TheGatesFreeOpenDuringARunShowsTheNewChapterNext) {
  AfterStage(-1);
  queue->Managed_Start();
  eng.RunSeconds(0.25f);
  ASSERT_EQ(popups.shown.back(), "StageFail");
  // The gate popup's open button while the run waits on a popup.
  WX_WorldMap_StartPoint::IsFreeOpen = true;
  WX_WorldMap_StartPoint::IsOpenLocked = true;
  queue->Managed_Start();
  popups.Close();
  EXPECT_EQ(popups.shown.back(), "NewStageUnlock");
  popups.Close();
  EXPECT_EQ(popups.shown.back(), "SendLogs");
}

}  // namespace

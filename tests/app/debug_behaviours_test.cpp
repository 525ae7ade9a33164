/*
 * Attaches small debugging and platform components to game objects and reads the state they leave:
 * a frame-rate text, a target's active or destroyed flag, a material's render queue. The platform
 * components act as soon as they are added, while the others need the engine to step. The last
 * test passes a two-text object through a map of std::any.
 */
#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "app/DebugBehaviours.h"

using frame_test::FrameTest;

TEST_F(FrameTest, FpsDisplayShowsZeroUntilTheFirstSecondHasClosed) {
  auto* fps = engine::GameObject::Create("FPS")->AddComponent<FPSDisplay>("9.9");
  engine.Step(60);
  // Sixty steps leave the first one-second window open, so the text still shows 0; two more close
  // it.
  EXPECT_EQ(fps->Text(), "GameVersion = 9.9 / FPS : 0");
  engine.Step(2);
  EXPECT_GT(fps->lastFPS, 55);
  EXPECT_LT(fps->lastFPS, 65);
}

TEST_F(FrameTest, PlatformTargetsFollowTheRunningPlatform) {
  auto* shown = engine::GameObject::Create("Shown");
  auto* hidden = engine::GameObject::Create("Hidden");
  auto* removed = engine::GameObject::Create("Removed");
  auto* kept = engine::GameObject::Create("Kept");
  auto* host = engine::GameObject::Create("Host");
  host->AddComponent<ShowPlatformTarget>(WX_Platform::Current, shown);
  host->AddComponent<ShowPlatformTarget>(WX_RuntimePlatform::IPhone, hidden);
  // A null target has to be accepted without a crash.
  host->AddComponent<ShowPlatformTarget>(WX_RuntimePlatform::IPhone, nullptr);
  host->AddComponent<RemovePlatformTarget>(WX_Platform::Current, removed);
  host->AddComponent<RemovePlatformTarget>(WX_RuntimePlatform::Android, kept);
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_FALSE(hidden->activeSelf());
  EXPECT_TRUE(removed->IsDestroyed());
  EXPECT_FALSE(kept->IsDestroyed());
}

TEST_F(FrameTest, RenderQueueRecordsApplyInListOrder) {
  auto shared = std::make_shared<RenderMaterial>();
  auto other = std::make_shared<RenderMaterial>(RenderMaterial{7});
  auto* m = engine::GameObject::Create("Queue")->AddComponent<exRenderQueueManager>();
  engine.Step();
  EXPECT_EQ(other->renderQueue, 7);  // an empty list changes nothing
  // One material stands in two records, so the later one wins: 3000 is written first, then 3100.
  m->mData_RenderQueue = {{shared, 3000}, {shared, 3100}};
  engine.Step();
  EXPECT_EQ(shared->renderQueue, 3100);
  EXPECT_TRUE(m->CheckMat(shared));
  EXPECT_FALSE(m->CheckMat(other));
}

TEST(ExampleSerializable, TextsRoundTripAndOtherValuesReadAsAbsent) {
  ExampleObjectISerializable e{"one", "two"};
  std::map<std::string, std::any> info;
  e.GetObjectData(info);
  auto back = ExampleObjectISerializable::FromData(info);
  EXPECT_EQ(back.m_text_1, "one");
  EXPECT_EQ(back.m_text_2, "two");
  // An int under a text key reads as nullopt and does not throw.
  info["m_text_2"] = 5;
  EXPECT_EQ(ExampleObjectISerializable::FromData(info).m_text_2, std::nullopt);
}

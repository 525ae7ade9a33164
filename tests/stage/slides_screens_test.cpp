// Renders every slide to a PNG for a look by eye: set WOBBLIX_SLIDE_SHOTS to
// a folder to get them; without it the test is skipped.
#include <cstdlib>
#include <filesystem>

#include "platform/core/BackendRenderer.h"
#include "platform/core/Engine.h"
#include "slides_fixture.h"

namespace slides_test {
namespace {

using SlidesScreensTest = SlidesTest;

// All slides are shot in one run on one stage, so values set for one shot stay for those after it,
// and the order of the shots matters.
TEST_F(SlidesScreensTest, EachSlideRendersToAPicture) {
  const char* dir = std::getenv("WOBBLIX_SLIDE_SHOTS");
  if (!dir) GTEST_SKIP() << "WOBBLIX_SLIDE_SHOTS not set";
  auto renderer = engine::BackendRenderer::Create({});
  ASSERT_TRUE(renderer);
  engine::Engine::SetRenderer(std::move(renderer));
  auto* bg = engine::GameObject::Create("Backdrop");
  bg->SetLocalPosition({0, 0, 10});
  bg->AddComponent<engine::Sprite>("board/Stage_Background", engine::Vec2{640, 960});

  stage().score = 12345;
  stage().flowers = 2;
  stage().goals.ClearScore = 15000;
  stage().goals.ClearTargetBreak = true;
  stage().goals.ClearTargetBreakCount = 8;
  stage().goals.CurrentBreakTargetCount = 5;
  WX_GamePlayDatas::TimeJubbet_Current_JubbetCount = 1;

  // After open, the given seconds let an opening animation play; MarkDirty and one more step then
  // have a fresh frame drawn for SaveScreenshot. A save that fails is noted and the next slide
  // still gets its turn, since EXPECT_TRUE does not leave the test. The step after close gives
  // closing a frame of its own.
  auto shot = [&](const std::string& name, auto open, auto close, float seconds) {
    open();
    eng.RunSeconds(seconds);
    engine::Engine::MarkDirty();
    eng.Step();
    EXPECT_TRUE(engine::Engine::SaveScreenshot(std::filesystem::path(dir) / (name + ".png")));
    close();
    eng.Step();
  };
  shot("goals", [&] { set.goals->ShowPopup(); set.goals->ShowPopup_Tween(); }, [&] { set.goals->ClosePopup(); }, 0.4f);
  shot("no_more_moves", [&] { set.noMoreMoves->ShowPopup(); }, [&] { set.noMoreMoves->closeType = 0; set.noMoreMoves->ClosePopup(); }, 0.4f);
  shot("bomb", [&] { set.bombExplode->ShowPopup(); }, [&] { set.bombExplode->ClosePopup(); }, 0.4f);
  // This slide gets no ClosePopup: its closing step lets 2.5 more seconds run instead.
  shot("failed", [&] { set.gameFailed->ShowPopup(); }, [&] { eng.RunSeconds(2.5f); }, 0.4f);
  shot("level_complete", [&] { set.levelComplete->ShowPopup([] {}); }, [&] { set.levelComplete->ClosePopup(); }, 1.6f);
  shot("buy_extra_moves", [&] { set.buyExtraMoves->ShowPopup(); }, [&] { set.buyExtraMoves->ClosePopup(); }, 0.4f);
  shot("settings", [&] { set.settings->ShowPopup(); }, [&] { set.settings->ClosePopup(); }, 0.4f);
  // Has to come after the first goals shot: the same slide is taken again with the break goal off
  // and the score of 15000 left.
  stage().goals.ClearTargetBreak = false;
  shot("goals_score_only", [&] { set.goals->ShowPopup(); set.goals->ShowPopup_Tween(); }, [&] { set.goals->ClosePopup(); }, 0.4f);
}

}  // namespace
}  // namespace slides_test

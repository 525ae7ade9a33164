// Every slide as a player sees it, free of missing sprites, error lines and
// texts out of their panels; set WOBBLIX_SLIDE_SHOTS to a folder to keep the
// pictures.
#include "app/FakeAppNeighbours.h"
#include "platform/core/PictureCheck.h"
#include "slides_fixture.h"

namespace slides_test {
namespace {

using SlidesScreensTest = SlidesTest;

TEST_F(SlidesScreensTest, EachSlideRendersToAPicture) {
  // The game's analytics, which the slides fixture does not join; kept past
  // the fixture's own end, which lets go of it.
  static app_test::FakeAppNeighbours app;
  app.Join();
  engine::test::PictureCheck pics("WOBBLIX_SLIDE_SHOTS");
  ASSERT_TRUE(pics.Ready());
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

  auto shot = [&](const std::string& name, auto open, auto close, float seconds) {
    open();
    eng.RunSeconds(seconds);
    pics.Shot(name, [&] { eng.Step(); });
    close();
    eng.Step();
  };
  shot("goals", [&] { set.goals->ShowPopup(); set.goals->ShowPopup_Tween(); }, [&] { set.goals->ClosePopup(); }, 0.4f);
  shot("no_more_moves", [&] { set.noMoreMoves->ShowPopup(); }, [&] { set.noMoreMoves->closeType = 0; set.noMoreMoves->ClosePopup(); }, 0.4f);
  shot("bomb", [&] { set.bombExplode->ShowPopup(); }, [&] { set.bombExplode->ClosePopup(); }, 0.4f);
  shot("failed", [&] { set.gameFailed->ShowPopup(); }, [&] { eng.RunSeconds(2.5f); }, 0.4f);
  shot("level_complete", [&] { set.levelComplete->ShowPopup([] {}); }, [&] { set.levelComplete->ClosePopup(); }, 1.6f);
  shot("buy_extra_moves", [&] { set.buyExtraMoves->ShowPopup(); }, [&] { set.buyExtraMoves->ClosePopup(); }, 0.4f);
  shot("settings", [&] { set.settings->ShowPopup(); }, [&] { set.settings->ClosePopup(); }, 0.4f);
  stage().goals.ClearTargetBreak = false;
  shot("goals_score_only", [&] { set.goals->ShowPopup(); set.goals->ShowPopup_Tween(); }, [&] { set.goals->ClosePopup(); }, 0.4f);
}

}  // namespace
}  // namespace slides_test

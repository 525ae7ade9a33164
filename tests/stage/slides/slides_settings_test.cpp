/*
 * Covers the in-game settings popup, which freezes the clock while open, along with the older
 * pause, speed and level-clear controls. Tests open the popup by the Escape key or directly, press
 * its buttons and check the time scale, touch locks, saved preferences and recorded exits. Each
 * way out of the popup has to set the time scale back to 1.
 */
#include "slides_fixture.h"

#include "app/prefs/WX_PreferenceManager.h"
#include "platform/core/input/Input.h"
#include "platform/sound/Sound.h"

namespace slides_test {
namespace {

class SlidesSettingsTest : public SlidesTest {
 protected:
  WX_Popup_Setting_Ingame* p() { return set.settings; }
  void Escape() {
    eng.Key("Escape");
    eng.Step(2);
  }
};

TEST_F(SlidesSettingsTest, EscapeOpensOncePausesAndContinueResumes) {
  Escape();
  ASSERT_TRUE(p()->isPopUpOpen);
  EXPECT_TRUE(On(p()->Switch));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  // The panel still slides in while the stage stands still.
  eng.RunSeconds(0.3f);
  // Reaching 0 at a time scale of 0 shows that the slide-in does not depend on scaled time.
  EXPECT_NEAR(X(p()->Main), 0, 0.01);
  // Touches land on the popup, not on the board behind it.
  auto* hit = engine::Input::Pick({0, -400});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->gameObject(), p()->Switch.get());

  Escape();  // already open: nothing more
  EXPECT_TRUE(p()->isPopUpOpen);

  // The pause lock is added by hand, and ClickContinue has to release it for the lock list to end
  // up empty.
  stage().AddTouch(WX_Popup_Setting_Ingame::PauseLock);
  p()->ClickContinue();
  EXPECT_FALSE(p()->isPopUpOpen);
  EXPECT_FALSE(On(p()->Switch));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(stage().locks.empty());
}

TEST_F(SlidesSettingsTest, EscapeOpensNothingWhileTheStageIsBusyOrOnTheMap) {
  // Each case has a single reason to refuse: one of the three stage flags in the right scene, or
  // the wrong scene with no flag set.
  struct Case {
    const char* why;
    bool parade, drawing, busy;
    const char* scene;
  } cases[] = {{"parade", true, false, false, "GamePlay"},
               {"line", false, true, false, "GamePlay"},
               {"falling", false, false, true, "GamePlay"},
               {"map", false, false, false, "WorldMap"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // All three flags are written every round, so the previous case's reason does not linger.
    stage().parade = c.parade;
    stage().drawing = c.drawing;
    stage().busy = c.busy;
    WX_SceneManager::CurrentSceneName = c.scene;
    Escape();
    EXPECT_FALSE(p()->isPopUpOpen);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  }
}

TEST_F(SlidesSettingsTest, SwitchesShowOneButtonEachAndSurviveARestart) {
  p()->ShowPopup();
  EXPECT_TRUE(On(p()->btn_SoundOn) && !On(p()->btn_SoundOff));
  // The handlers are named after the button being pressed, not the result: pressing the "on"
  // button turns the sound off, shows the "off" button and sets the volume to 0.
  p()->Click_Sound_On();
  p()->Click_Effect_On();
  p()->Click_PurchaseOn();
  EXPECT_TRUE(On(p()->btn_SoundOff) && !On(p()->btn_SoundOn));
  EXPECT_TRUE(On(p()->btn_EffectOff) && !On(p()->btn_EffectOn));
  EXPECT_TRUE(On(p()->btn_PurchaseOff) && !On(p()->btn_PurchaseOn));
  EXPECT_FLOAT_EQ(engine::Sound::CategoryVolume("BGMs"), 0);
  EXPECT_FLOAT_EQ(engine::Sound::CategoryVolume("Effects"), 0);

  Relaunch();
  EXPECT_FALSE(WX_PreferenceManager::GetIsMusicSound());
  EXPECT_FALSE(WX_PreferenceManager::GetIsEffectSound());
  // The purchase switch is stored as the notification preference.
  EXPECT_FALSE(WX_PreferenceManager::GetIsNotification());

  // Pressing the "off" buttons turns music and effects back on; the second relaunch shows that
  // this change is saved too.
  p()->Click_Sound_Off();
  p()->Click_Effect_Off();
  Relaunch();
  EXPECT_TRUE(WX_PreferenceManager::GetIsMusicSound());
  EXPECT_TRUE(WX_PreferenceManager::GetIsEffectSound());
  EXPECT_TRUE(engine::Sound::IsPlaying("BGM_INGAME_0001"));  // the stage's music, not the lobby's
}

TEST_F(SlidesSettingsTest, QuitAndRetryLeaveAFailedEndForTheMap) {
  stage().score = 250;
  p()->ShowPopup();
  p()->ClickExit();
  // Quit leaves code 2 and retry code 3. That code is what separates them, as both send the same
  // failed end and both move to the map.
  EXPECT_EQ(WX_GamePlayDatas::Is_Success_GamePlay, 2);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);  // the map must not inherit a paused clock

  // Runs the popup's start again before it is reopened for the second way out.
  p()->Managed_Start();
  p()->ShowPopup();
  p()->Click_Retry();
  EXPECT_EQ(WX_GamePlayDatas::Is_Success_GamePlay, 3);  // the map's queue reopens stage 7's popup
  EXPECT_EQ(gameEnds, (std::vector<std::string>{"7 fail 250 key-7", "7 fail 250 key-7"}));
  EXPECT_EQ(moves, (std::vector<std::string>{"WorldMap", "WorldMap"}));
  // One call from each way out.
  EXPECT_EQ(std::count(stage().calls.begin(), stage().calls.end(), "ResetTutorial"), 2);
}

TEST_F(SlidesSettingsTest, OlderPauseAndSpeedControls) {
  set.pauseButton->ButtonClick();
  EXPECT_TRUE(stage().HasLock("GamePlay_PopUp_GamePause"));
  EXPECT_TRUE(On(set.pausePanel->Img_Background));
  set.pausePanel->ClickContinue();
  EXPECT_TRUE(stage().locks.empty());
  EXPECT_FALSE(On(set.pausePanel->Img_Background));

  auto* speed = set.speedButton;
  // Four clicks go once round the cycle and end at full speed, where the stored value is 100 and
  // the time scale 1.
  const char* labels[] = {"Speed x 0.5", "Speed x 0.3", "Speed x 0.1", "Speed x 1"};
  for (const char* l : labels) {
    speed->Click_Speed();
    EXPECT_EQ(Text(speed->mLabel), l);
  }
  EXPECT_EQ(speed->speed, 100);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(WX_GamePlay_PopUp_LevelClear::AddCommaScore("1234567"), "1234,567");
  EXPECT_EQ(WX_GamePlay_PopUp_LevelClear::AddCommaScore("999"), "999");

  // The level-clear panel asks its top board for the stage: the board waits
  // a moment and lists nobody.
  auto* clear = set.levelClearPanel;
  clear->ShowPopup();
  EXPECT_TRUE(On(clear->Switch));
  auto* board = clear->mWorldMap_Panel_TopFriendRankBoard.get();
  ASSERT_TRUE(board);
  // Checks the parents as well, so the board really is showing inside the opened panel.
  EXPECT_TRUE(board->gameObject()->activeInHierarchy());
  EXPECT_TRUE(board->Filling());
  // Runs just past the board's wait, after which filling has ended with no rows.
  eng.RunSeconds(TopFriendRankBoard::WaitSeconds + 0.05f);
  EXPECT_FALSE(board->Filling());
  EXPECT_EQ(board->RowCount(), 0);
}

}  // namespace
}  // namespace slides_test

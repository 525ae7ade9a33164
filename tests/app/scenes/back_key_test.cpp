/*
 * Presses the Escape key against a WX_BackBTManager and reads what closed or opened from the
 * shared Events log. The fixture gives the manager four popup slots whose switches are plain
 * objects, starting closed, and whose close callbacks switch the panel off and log its name. Tests
 * open slots directly, press, and compare the log, so both the choice of popup and the order show
 * up. The quit popup is a separate object that the tests add when they need it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameFixture.h"

using frame_test::Events;
using frame_test::FrameTest;
using Strings = std::vector<std::string>;

namespace {
// A popup of the popup pattern: ReverseState opens it when closed, closes it when open.
class QuitPopup : public engine::Component {
 public:
  bool open = false;
  void ReverseState() {
    open = !open;
    Events().push_back(open ? "quit opened" : "quit closed");
  }
  WX_MESSAGES(QuitPopup, {"ReverseState", &QuitPopup::ReverseState})
};

class BackKey : public FrameTest {
 protected:
  void SetUp() override {
    back = engine::GameObject::Create("BackKey")->AddComponent<WX_BackBTManager>();
    for (auto [slot, name] : {std::pair{&back->Popup_BuyCoins, "coins"}, std::pair{&back->Popup_BuyLives, "lives"},
                              std::pair{&back->Popup_BuyJewels, "jewels"},
                              std::pair{&back->mWX_Popup_RankAndStage, "stage"}}) {
      auto* panel = engine::GameObject::Create(std::string(name) + "_Switch");
      panel->SetActive(false);
      slot->Switch = panel;
      // The callback must really switch the panel off: a slot left open would be picked again at
      // the next press, and the log would repeat one name.
      slot->close = [panel, n = std::string(name)] {
        panel->SetActive(false);
        Events().push_back(n + " closed");
      };
    }
  }
  void Open(WX_BackBTManager::PopupSlot& slot) { slot.Switch->SetActive(true); }
  // The key goes down in one frame and is handled in that frame's update.
  void Press() {
    engine.Key("Escape");
    engine.Step(2);
  }

  WX_BackBTManager* back = nullptr;
};
}  // namespace

// The popups open as jewels, stage, coins but close as coins, jewels, stage, so the order is a
// fixed priority and not last opened, first closed.
TEST_F(BackKey, ClosesOnePopupPerPressInOrder) {
  engine.Step();
  Open(back->Popup_BuyJewels);
  Open(back->mWX_Popup_RankAndStage);
  Open(back->Popup_BuyCoins);
  Press();
  Press();
  Press();
  EXPECT_EQ(Events(), (Strings{"coins closed", "jewels closed", "stage closed"}));
}

TEST_F(BackKey, TogglesTheQuitPopupWhenNothingElseIsOpen) {
  engine.Step();
  Press();  // no quit popup among the loaded scenes: nothing happens
  EXPECT_TRUE(Events().empty());
  engine::GameObject::Create("Popup_QuitGame")->AddComponent<QuitPopup>();
  Press();
  Press();
  EXPECT_EQ(Events(), (Strings{"quit opened", "quit closed"}));
}

// Each pass sets one of the two flags and clears the other, which shows that either alone blocks
// the key. With a quit popup present, the empty log also proves that a blocked press doesn't fall
// through to it.
TEST_F(BackKey, DoesNothingWhileTheWheelSpinsOrATutorialShows) {
  engine::GameObject::Create("Popup_QuitGame")->AddComponent<QuitPopup>();
  engine.Step();
  Open(back->Popup_BuyLives);
  for (bool wheel : {true, false}) {
    frame_test::AppFakes().wheelSpinning = wheel;
    frame_test::AppFakes().tutorialRunning = !wheel;
    Press();
  }
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(back->Popup_BuyLives.IsOpen());
}

// The scene name alone decides here: the same open popup ignores the first press under "GamePlay"
// and closes at the second under "WorldMap". The quit popup stays silent both times.
TEST_F(BackKey, LeavesTheKeyToTheStageWhileTheStageIsOnScreen) {
  engine::GameObject::Create("Popup_QuitGame")->AddComponent<QuitPopup>();
  engine.Step();
  Open(back->mWX_Popup_RankAndStage);  // left open under the stage by its Play
  WX_SceneManager::CurrentSceneName = "GamePlay";
  Press();
  WX_SceneManager::CurrentSceneName = "WorldMap";
  EXPECT_TRUE(Events().empty());
  Press();
  EXPECT_EQ(Events(), Strings{"stage closed"});
}
